/*
 * Pins the layout of the save and its survival of a round trip. The fixture plays one game through
 * rewards, equipment, a won stage, a chest and a pack, so that its save has records to look into.
 * One test reduces the stored text to its keys and nesting and compares that with a literal; the
 * other hands the text to a second process and expects the same text back. Renaming, moving or
 * dropping a key in the save therefore fails the first test even if the game still reads its own
 * saves.
 */
#include <regex>

#include "GameAssets/Scripts/ChipSystem/ChipsManager.h"
#include "GameAssets/Scripts/Inventory/InventoryManager.h"
#include "GameAssets/Scripts/Levels/LevelsManager.h"
#include "GameAssets/Scripts/StagesChests/StagesChestsManager.h"
#include "GameAssets/Scripts/Turrets/TurretsManager.h"
#include "Tests/Support/TimedFeaturesTest.h"

namespace Tests {

namespace {

/// A game in which every list of the save has something in it.
class SaveFormatTest : public TimedFeaturesTest {
protected:
    SaveFormatTest() {
        Start();
        patrol.CollectPatrolReward();
        // The grants come before the equipping below, because taking element [0] needs a stock
        // that is not empty.
        ConvertAndReceive({{.Type = ERewardType::RandomInventoryItem, .Amount = 2},
                           {.Type = ERewardType::RandomInventoryBlueprint, .Amount = 3},
                           {.Type = ERewardType::RandomTurretBlueprint, .Amount = 3},
                           {.Type = ERewardType::RandomChip, .Amount = 2}});
        Global::InventoryManager().EquipItem(*Global::InventoryManager().GetInStockItems()[0]);
        Global::ChipsManager().EquipChip(Global::ChipsManager().GetInStockChips()[0]);
        // False selects the normal mode, here and for the chest, so the elite lists stay [] in the
        // expected shape.
        Global::LevelsManager().AddChangeCompletedLevelData(1, 0.85f, false);
        Global::StagesChestsManager().OpenChest(1, StagesChestsData::ChestType::JustChest, false);
        // Only the daily set gets an entry; the weekly and monthly lists are expected empty.
        packs.AddItemData(SpecialPackSetType::Daily, 0, 1);
    }
};

/// The keys of a JSON text with their nesting; of a list only the first element, and no values.
std::string ShapeOf(const std::string& json) {
    // A quoted word counts as a key only when a colon follows, so text values leave no trace and a
    // list of plain values looks like []. Brackets inside a text value would be taken for
    // structure, so the save must have none there.
    static const std::regex Token(R"re("(\w+)":|[{}\[\]])re");
    std::string shape;
    std::string open;
    std::size_t skippedDepth = 0;
    for (std::sregex_iterator token(json.begin(), json.end(), Token), end; token != end; ++token) {
        const char first = token->str()[0];
        // A record that opens inside a list, straight after another has closed, is a second
        // element. Everything from there to the end of the list is left out: [{"a":1},{"a":2}]
        // becomes [{ a}].
        if (first == '{' && !skippedDepth && open.ends_with('[') && shape.ends_with('}'))
            skippedDepth = open.size();
        if (first == '{' || first == '[') open += first;
        if (first == '}' || first == ']') open.pop_back();
        // The depth noted was that of the list itself, so closing a skipped record does not end
        // the skipping, but closing the list does. This stands after pop_back and before the
        // appending so that the closing bracket of the list is still written.
        if (open.size() < skippedDepth) skippedDepth = 0;
        if (!skippedDepth) shape += first == '"' ? ' ' + token->str(1) : token->str();
    }
    return shape;
}

// Players' saves depend on these names.
TEST_F(SaveFormatTest, HasItsKeysInTheirOrder) {
    // clang-format off
    EXPECT_EQ(ShapeOf(Stored()),
        "{ isSoundsEnabled isMusicEnabled isVibrationEnabled tutorialsData{ completedTutorials[]}"
        " currenciesData{ currencyDatas[{ Currency Amount}]}"
        " inventoryData{ inStockItems[{ ID ItemType Rarity Level isEquipped PreviousLevelWasMerged}]"
            " equippedItems[{ ID ItemType Rarity Level isEquipped PreviousLevelWasMerged}] receivedItems}"
        " inventoryBlueprintsData{ entries[{ key amount}] receivedBlueprints}"
        " turretsBlueprintsData{ entries[{ key amount}] receivedBlueprints}"
        " turretsData{ turrets[{ ID Level isUnlocked}]} playerProfileData{ level experience}"
        " completedLevels completedEliteLevels inventorySlotLevelData{ SlotLevelDatas[{ ItemType Level}]}"
        " isFirstLevelCompleted plays lastNewTurretUsed talentsData{ purchasedTalents}"
        " chipsData{ inStockChips[{ ID ChipSlot Rarity isEquipped}]"
            " equippedChips[{ slotType slots[{ occupied chip{ ID ChipSlot Rarity isEquipped}}]}]"
            " numberOfOpenedChipSlots receivedChips numberOfExtraOpenedChipSlots}"
        " stagesChestsData{"
            " normalStageChestsDatas[{ StageNumber JustChestOpened HalfHealthChestOpened FullHealthChestOpened}]"
            " eliteStageChestsDatas[]}"
        " levelsData{ completedNormalLevelsDatas[{ LevelNumber HeroHealth}] completedEliteLevelsDatas[]}"
        " appearedEnemies[] isPremium adCoinsReceiveDay freeCoinsReceiveDay"
        " autoPatrolData{ LastPatrolTimestamp PatrolledHours"
            " AutoPatrolledRewards{ SoftCurrency RandomTurretBlueprints HeroPoints}"
            " QuickPatrolEnergyUsesLeft QuickPatrolUsesLeft LastQuickPatrolResetTimestamp}"
        " storeChestsData{ WarriorChest{ LastRewardedChestTime timesTillHighRarityChipLeft}"
            " GloryChest{ LastRewardedChestTime timesTillHighRarityChipLeft}} storeChestsSetUpAlready"
        " dailyQuestsData{ lastDateInGame progressDatas[{ id progress isCompleted isClaimed}]"
            " isNewQuestsViewed isDailyQuestsWasReset}"
        " energyData{ lastFreeReceiptByRegeneration lastFreeReceiptForAd}"
        " specialPackData{ dailySpecialPackItemsData[{ ID Recieved}] weeklySpecialPackItemsData[]"
            " monthlySpecialPackItemsData[] dailyLastUpdateDate weeklyLastUpdateDate monthlyLastUpdateDate}"
        " firstExtraChanceReceived firstTurretSlotShowed}");
    // clang-format on
}

TEST_F(SaveFormatTest, ASecondProcessReadsItAndWritesItAgainUnchanged) {
    // The space is lost in writing, which shows that the second process did write.
    resources.Write("save.json", Stored() + ' ');
    // The second process gets the time of this game, as otherwise timed fields might move on and
    // the texts differ. The first 19 characters are the date and the time to the second, as in
    // 2026-03-01T18:05:07, without fraction and offset.
    const std::string options =
        Format("--resources {0} --progress {0}/save.json --clock {1}", resources.Path().string(),
               TimeUtils::FormatDate(TimeManager::DateTimeNow()).substr(0, 19));
    // The save arrives as a text inside a JSON answer, with its quotes escaped. Dropping the
    // backslashes makes it comparable with the stored text, as long as the save has no escapes of
    // its own.
    std::string answers = RunPlaytest(TemporaryFolder().Path(), "wait 2\nprogress\n", options);
    std::erase(answers, '\\');
    EXPECT_THAT(answers, HasSubstr(R"("progress":")" + Stored() + R"(","ok":true,"errors":[])"));
}

}  // namespace

}  // namespace Tests
