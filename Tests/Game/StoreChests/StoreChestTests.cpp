/*
 * Draws chip rarities from the store chests and checks the guarantee counter, the weights and the
 * displayed percentages. The counter lives in the save and the chances in the parameters, and
 * GetRandomChipRarity works on both, so a guarantee carries over from one batch to the next. The
 * fixed weights in the fixture make the expected counts computable.
 */
#include <map>

#include "GameAssets/Scripts/StoreChests/StoreChestsManager.h"
#include "GameAssets/Scripts/StoreChests/StoreChestsParameters.h"
#include "Tests/Support/ProgressionTest.h"

namespace Tests {

namespace {

using enum Chip::RarityType;

class StoreChestTest : public ProgressionTest {
protected:
    StoreChestTest() {
        Write("Parameters/StoreChestsParameters", R"(
WarriorChest: {minRarity: Epic, rarityChipChances: {NormalChip: 1}}
GloryChest:
  timesTillHighRarityChip: 3
  minRarity: Rare
  rarityChipChances: {NormalChip: 60, RareChip: 30, EpicChip: 10})");
    }
};

TEST_F(StoreChestTest, EveryEleventhChipIsTheGuaranteedOneAcrossBatches) {
    Start();
    EXPECT_TRUE(Global::StoreChestsManager().IsAnyChestRewardOpen());
    std::vector<int> guaranteed;
    int number = 0;
    // The batches cover chips 1, 2 to 11, 12 to 21, 22 to 31, 32 and 33, so a guaranteed chip
    // falls last in a batch, first in one and alone in one.
    for (const int batch : {1, 10, 10, 10, 1, 1}) {
        for (const Reward& chip :
             StoreChestsParameters::GetRandomChipRarity(batch, Save().StoreChestsData().WarriorChest,
                                                        Global::StoreChestsParameters()->WarriorChest)) {
            ++number;
            if (chip.ChipRarity == Epic) guaranteed.push_back(number);
        }
    }
    EXPECT_THAT(guaranteed, ElementsAre(11, 22, 33));
    // Drawing from one chest leaves the other's counter at its starting value.
    EXPECT_EQ(Save().StoreChestsData().GloryChest.timesTillHighRarityChipLeft, 3);
}

TEST_F(StoreChestTest, RaritiesFollowTheWeightsFromTheLowestThatIsAllowed) {
    Start();
    std::map<Chip::RarityType, int> counts;
    for (const Reward& chip : StoreChestsParameters::GetRandomChipRarity(
             800, Save().StoreChestsData().GloryChest, Global::StoreChestsParameters()->GloryChest))
        ++counts[chip.ChipRarity];

    // 600 plain draws at 6:3:1, and 200 guaranteed ones at 0:3:1.
    EXPECT_EQ(counts.size(), 3);
    // Normal comes from plain draws alone: 600 * 0.6 = 360. Epic gets 600 * 0.1 = 60 plus 200 * 10
    // / 40 = 50, together 110. The draws are random, hence the wide margins.
    EXPECT_NEAR(counts[Normal], 360, 50);
    EXPECT_NEAR(counts[Epic], 110, 40);
}

TEST_F(StoreChestTest, ALaterStartLeavesTheCountersAlone) {
    Start(
        R"({"storeChestsSetUpAlready":true,"storeChestsData":{"WarriorChest":{"timesTillHighRarityChipLeft":2}}})");
    EXPECT_EQ(Save().StoreChestsData().WarriorChest.timesTillHighRarityChipLeft, 2);
}

TEST(StoreChestChancesTest, AreShownAsPercentWithTwoDecimals) {
    using Chances = StoreChestsParameters::RarityChipChance;
    EXPECT_FLOAT_EQ((Chances{1, 1, 1}).RareChancePercent(), 33.33f);
    EXPECT_FLOAT_EQ((Chances{1, 31}).NormalChancePercent(), 3.12f) << "3.125 goes to the even digit";
    // With all weights zero the total is zero as well, and the result must still be 0.
    EXPECT_EQ(Chances().EpicChancePercent(), 0);
}

}  // namespace

}  // namespace Tests
