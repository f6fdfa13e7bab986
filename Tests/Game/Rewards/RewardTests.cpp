/*
 * Checks how a list of rewards is turned into concrete ones and what receiving them changes in the
 * save. ConvertRewards merges, drops, splits and draws without granting; Receive grants;
 * ConvertAndReceive does both. Expected results depend on the progress in the save and on the
 * scripted first drops, so the tests set those up first. The last test covers profile levels on
 * their own.
 */
#include "GameAssets/Scripts/ChipSystem/ChipsManager.h"
#include "GameAssets/Scripts/Inventory/InventoryManager.h"
#include "Tests/Support/ProgressionTest.h"

namespace Tests {

namespace {

using RewardTest = ProgressionTest;
using enum ERewardType;

std::vector<int> AmountsOf(const std::vector<Reward>& rewards) {
    std::vector<int> amounts;
    for (const Reward& reward : rewards) amounts.push_back(reward.Amount);
    return amounts;
}

TEST_F(RewardTest, ConvertingSumsEqualRewardsInPlaceButNeverItemsOrChips) {
    Start();
    const Reward item{.Type = InventoryItem,
                      .InventoryItem = Asset::Load<InventoryItemConfig>("Items.Rifle")};
    const Reward chip{.Type = Chip, .Chip = Asset::Load<ChipConfig>("Chips.C1"), .Amount = 9};
    // A reward without a type or currency counts as soft currency.
    const std::vector<Reward> payout = ConvertRewards({
        {.Amount = 50},
        {.Type = Experience, .Amount = 1},
        item,
        {.Currency = ECurrencyType::Hard, .Amount = 7},
        chip,
        {.Amount = 70},
        {.Currency = ECurrencyType::Energy},
        item,
        chip,
        {.Type = Experience, .Amount = 2},
        {.Type = RandomChip, .Amount = -1},
        {.Type = static_cast<ERewardType>(40), .Amount = 1},
    });
    // Sums stand where their kind first appeared: 50 + 70 is 120 and 1 + 2 is 3. Items and chips
    // stay separate, even with amount 0 for an item. The empty Energy, the negative RandomChip and
    // the unknown type 40 drop out.
    EXPECT_THAT(AmountsOf(payout), ElementsAre(120, 3, 0, 7, 9, 0, 9));

    Receive(payout);
    Receive(Reward{.Type = RandomChip, .Amount = 1});
    // The 3200 coins of a new game plus the merged 120.
    EXPECT_EQ(GetAmount(ECurrencyType::Soft), 3320);
    EXPECT_EQ(Save().PlayerProfileData().Experience(), 3);
    EXPECT_EQ(Global::InventoryManager().GetInStockItems().size(), 2);
    EXPECT_EQ(Global::ChipsManager().GetInStockChips().size(), 2);
}

TEST_F(RewardTest, TheFirstDropsAreScriptedAndOnlyReceivingUsesThemUp) {
    Start(R"({"inventoryData":{"receivedItems":1}})");
    const std::vector<Reward> drops = {
        {.Type = RandomInventoryItem, .Rarity = EItemRarity::Rare, .Amount = 2},
        {.Type = RandomInventoryBlueprint, .Amount = 3},
        {.Type = RandomChip, .Amount = 2}};
    // Converts without receiving and discards the result. If this used up the script, the checks
    // on the next conversion would fail.
    ConvertRewards(drops);
    const std::vector<Reward> first = ConvertAndReceive(drops);
    ASSERT_THAT(AmountsOf(first), ElementsAre(0, 0, 2, 1, 1, 1));
    // The scripted item overrides the drop: it is Epic although Rare was asked for. The second
    // item follows the drop again.
    EXPECT_EQ(first[0].InventoryItem->ID(), Cannon);
    EXPECT_EQ(first[0].Rarity, EItemRarity::Epic);
    EXPECT_EQ(first[1].Rarity, EItemRarity::Rare);
    EXPECT_EQ(Save().InventoryBlueprintsData().GetAmount(InventoryItemBlueprint::Boots_Blueprint), 2);
    EXPECT_EQ(first[4].ChipRarity, Chips::Chip::RarityType::Rare);
    EXPECT_EQ(first[5].ChipRarity, Chips::Chip::RarityType::Normal);

    const std::vector<Reward> second = ConvertRewards(drops);
    EXPECT_EQ(second.front().Rarity, EItemRarity::Rare);
    // Counted from the end because the number of blueprint shares before the chips can vary.
    EXPECT_EQ(second[second.size() - 2].ChipRarity, Chips::Chip::RarityType::Normal);
}

TEST_F(RewardTest, TurretBlueprintsAreSharedAmongUpToThreeUnlockedKinds) {
    Start();
    const struct {
        int completedLevels;
        int amount;
        std::vector<int> shares;
    } cases[] = {{0, 5, {5}}, {2, 5, {3, 2}}, {5, 4, {2, 1, 1}}, {5, 2, {2}}, {5, 0, {}}};
    for (const auto& [completedLevels, amount, shares] : cases) {
        Save().SetCompletedLevels(completedLevels);
        EXPECT_EQ(AmountsOf(ConvertRewards({{.Type = RandomTurretBlueprint, .Amount = amount}})), shares);
    }

    Save().SetCompletedLevels(5);
    // Seeds the generator, converts the given rewards, then records the kinds of four further
    // draws. Equal records mean that the first conversion took no random number.
    const auto kindsAfter = [](const std::vector<Reward>& first, int seed) {
        Random.Seed(seed);
        ConvertRewards(first);
        std::vector<int> kinds;
        for (int i = 0; i < 4; ++i) {
            for (const Reward& share : ConvertRewards({{.Type = RandomTurretBlueprint, .Amount = 3}}))
                kinds.push_back(share.Turret->ID());
        }
        return kinds;
    };
    for (int seed = 1; seed < 4; ++seed) {
        EXPECT_EQ(kindsAfter({{.Type = RandomTurretBlueprint}}, seed), kindsAfter({}, seed))
            << "nothing is drawn for none";
    }

    // One conversion shares among three kinds at most, so seeing four needs many single grants.
    for (int i = 0; i < 40; ++i) ConvertAndReceive({{.Type = RandomTurretBlueprint, .Amount = 1}});
    EXPECT_EQ(Save().TurretsBlueprintsData().GetAll().size(), 4) << "any kind can come first";
}

TEST_F(RewardTest, TheProfileRisesOneLevelForEachGrantAndStopsAtTheTop) {
    Write("Parameters/ProfileParameters", "levels: [0, 100, 200]");
    Start();
    PlayerProfileData& profile = Save().PlayerProfileData();
    // A grant lifts by one level at most and keeps the rest: 350 - 100 leaves 250 at level 2. A
    // gain of 0 then still pays 200 for level 3, leaving 50. At the top, experience just piles up,
    // 50 + 900.
    for (const auto& [gain, level, experience] : {std::array{350, 2, 250}, {0, 3, 50}, {900, 3, 950}}) {
        profile.AddExperience(gain);
        EXPECT_THAT(Stored(), HasSubstr(Format(R"({"level":{0},"experience":{1}})", level, experience)));
    }
}

}  // namespace

}  // namespace Tests
