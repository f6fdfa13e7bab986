#include <fstream>

#include "Engine/Resources/JsonReader.h"
#include "GameAssets/Scripts/Economy/ECurrencyType.h"
#include "Tests/Support/GameTest.h"

namespace Tests {

namespace {

/// What the lobby's features keep in the save, as far as this test reads it.
struct Progress {
    struct Talents {
        void Describe(Fields& fields) { fields("purchasedTalents", purchasedTalents); }
        int purchasedTalents = 0;
    };
    struct StageChests {
        void Describe(Fields& fields) {
            fields("StageNumber", StageNumber);
            fields("JustChestOpened", JustChestOpened);
        }
        int StageNumber = 0;
        bool JustChestOpened = false;
    };
    struct Chests {
        void Describe(Fields& fields) { fields("normalStageChestsDatas", normalStageChestsDatas); }
        std::vector<StageChests> normalStageChestsDatas;
    };
    struct Quest {
        void Describe(Fields& fields) { fields("isClaimed", isClaimed); }
        bool isClaimed = false;
    };
    struct Quests {
        void Describe(Fields& fields) { fields("progressDatas", progressDatas); }
        std::vector<Quest> progressDatas;
    };
    struct Patrol {
        void Describe(Fields& fields) { fields("PatrolledHours", PatrolledHours); }
        int PatrolledHours = -1;
    };

    void Describe(Fields& fields) {
        fields("completedLevels", completedLevels);
        fields("currenciesData", currenciesData);
        fields("turretsData", turretsData);
        fields("talentsData", talentsData);
        fields("stagesChestsData", stagesChestsData);
        fields("dailyQuestsData", dailyQuestsData);
        fields("autoPatrolData", autoPatrolData);
    }

    int completedLevels = 0;
    SavedCurrencies currenciesData;
    SavedTurrets turretsData;
    Talents talentsData;
    Chests stagesChestsData;
    Quests dailyQuestsData;
    Patrol autoPatrolData;
};

/// Runs one game on the folder, as a player would touch it, and returns the save that it leaves.
Progress PlayAndRead(const TemporaryFolder& data, std::string commands,
                     std::string_view options = "--seed 1 --size 540x960") {
    Progress progress;
    EXPECT_EQ(FromJson(PlaySession(data.Path(), std::move(commands), options), progress), std::nullopt);
    return progress;
}

int AmountOf(const Progress& progress, ECurrencyType currency) {
    return progress.currenciesData.AmountOf(currency);
}

// Each closes what it opened, by the popup's own buttons.
constexpr std::string_view WinAStage =
    "play\nwait 1\ntap LevelCompletedScreenUI.continueButton\nwait 4\n"
    "tap NewTurretPopupUI.closeButtons\nwait 2\n";
constexpr std::string_view CloseRewards = "wait 1\ntap RewardsPopupUI.closeButton\nwait 1\n";
/// A tap on a stage's first chest opens all of its ready chests. Each row holds three.
std::string OpenChests(int stage) {
    return Format("tap BattlePageUI.stagesButton\nwait 1.5\ntap StageChestUI.chestButton {0}\n",
                  3 * (stage - 1));
}
constexpr std::string_view CloseChests = "tap StagesChestsPopUpUI.closeButton\nwait 1\n";

TEST(LobbyPlayTest, APlayerClaimsBuysSwitchesAndStartsTheNextStageByTapsAcrossARestart) {
    const TemporaryFolder data;
    // A new player who needs no tutorial, so that every feature is found unaided.
    const TemporaryFolder start;
    const std::filesystem::path seen = start.Path() / "seen.json";
    std::ofstream(seen) << R"({"tutorialsData":{"completedTutorials":[0,1,2,3,4]}})";
    std::string first(WinAStage);
    // The patrol of a new player is full at once.
    first += "tap BattlePageUI.autoPatrolButton\nwait 1\ntap AutoPatrolPopUpUI.claimButton\n";
    first += CloseRewards;
    first += "tap AutoPatrolPopUpUI.closeButtons\nwait 1\n";
    // A stage cleared at full health opens all three of its chests, which pay a hero point among the rest.
    first += OpenChests(1);
    first += CloseRewards;
    first += CloseChests;
    first +=
        "tap LobbyPageButton.button 0\nwait 1\ntap TalentContentUI.button 0\nwait 1\n"
        "tap TalentPopupUI.upgradeButton\nwait 1\n";
    first +=
        "tap LobbyPageButton.button 3\nwait 1\ntap TurretItemUI.button 0\nwait 1\n"
        "tap TurretItemPopupUI.upgradeButton\nwait 1\ntap TurretItemPopupUI.closeButtons\nwait 1\n";
    first += "tap LobbyPageButton.button 2\nwait 1\n";
    first += "tap ModeButton.button 1\nwait 1\ntap ModeButton.button 0\nwait 1\n";
    first += "tap BattlePageUI.fightButton\nwait 5\n";
    first += WinAStage;

    const Progress played = PlayAndRead(data, first, "--seed 1 --size 540x960 --progress " + seen.string());
    EXPECT_EQ(played.completedLevels, 2);
    EXPECT_EQ(played.autoPatrolData.PatrolledHours, 0);
    ASSERT_FALSE(played.stagesChestsData.normalStageChestsDatas.empty());
    EXPECT_TRUE(played.stagesChestsData.normalStageChestsDatas[0].JustChestOpened);
    EXPECT_EQ(played.talentsData.purchasedTalents, 1);
    ASSERT_FALSE(played.turretsData.turrets.empty());
    EXPECT_EQ(played.turretsData.turrets[0].Level, 1);

    // The second run opens in the lobby: the second stage's chests pay enough gems for energy, and two
    // stages' enemies complete a quest.
    std::string second = "wait 5\n";
    second += "tap BattlePageUI.tasksButton\nwait 1\ntap DailyQuestContentUI.claimButton 0\n";
    second += CloseRewards;
    second += "tap DailyQuestsPopup.closeButtons\nwait 1\n";
    second += OpenChests(2);
    second += CloseRewards;
    second += CloseChests;
    second += "tap EnergyIndicator.shopButton\nwait 1\ntap BuyEnergyPopup.buyButton\n";
    second += CloseRewards;
    second += "tap BuyEnergyPopup.closeButtons\nwait 1\n";

    const Progress resumed = PlayAndRead(data, second);
    EXPECT_EQ(resumed.completedLevels, 2);
    EXPECT_EQ(resumed.talentsData.purchasedTalents, 1);
    EXPECT_EQ(std::ranges::count_if(resumed.dailyQuestsData.progressDatas, &Progress::Quest::isClaimed), 1);
    EXPECT_EQ(AmountOf(resumed, ECurrencyType::Energy), AmountOf(played, ECurrencyType::Energy) + 30);
    EXPECT_LT(AmountOf(resumed, ECurrencyType::Hard), AmountOf(played, ECurrencyType::Hard) + 45);
}

}  // namespace

}  // namespace Tests
