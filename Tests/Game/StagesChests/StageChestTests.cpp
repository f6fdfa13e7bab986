/*
 * Follows a stage from the health left at its win to the grade and the chests that this opens.
 * Wins and chests are kept by stage and mode, and a chest becomes available only when the stage
 * also counts as completed in the save. Rewards come from parameters, which one test replaces
 * before the start.
 */
#include "GameAssets/Scripts/Levels/LevelsManager.h"
#include "GameAssets/Scripts/StagesChests/StagesChestsManager.h"
#include "Tests/Support/ProgressionTest.h"

namespace Tests {

namespace {

using enum LevelsData::CompleteLevelType;
using enum StagesChestsData::ChestType;

class StageChestTest : public ProgressionTest {
protected:
    LevelsManager& levels = Global::LevelsManager();
    StagesChestsManager& chests = Global::StagesChestsManager();
};

TEST_F(StageChestTest, TheLatestWinOfAStageAndModeGivesItsGrade) {
    Start();
    // An elite win of the same stage, which must not affect the normal grades below.
    levels.AddChangeCompletedLevelData(1, 0.7f, true);
    // Each win replaces the one before, even a better one. The middle grade begins at exactly 0.5,
    // and a health of 0 is graded like a full one.
    for (const auto& [health, grade] :
         {std::pair(1.0f, Perfectly), {0.4999f, Cleared}, {0.5f, HalfHealth}, {0, Perfectly}}) {
        levels.AddChangeCompletedLevelData(1, health, false);
        EXPECT_EQ(levels.CheckTypeOfCompleteness(1, false), grade) << health;
    }
    // Asking for a stage without a record answers Perfectly and also stores a record with health
    // 1, as the expected text shows for elite stage 2.
    EXPECT_EQ(levels.CheckTypeOfCompleteness(2, true), Perfectly);
    EXPECT_THAT(
        Stored(),
        HasSubstr(
            R"({"completedNormalLevelsDatas":[{"LevelNumber":1,"HeroHealth":0}],)"
            R"("completedEliteLevelsDatas":[{"LevelNumber":1,"HeroHealth":0.7},{"LevelNumber":2,"HeroHealth":1}]})"));
}

TEST_F(StageChestTest, BetterWinsMakeFurtherChestsAvailable) {
    Start();
    chests.AddNewStageChestData(1, false);
    EXPECT_FALSE(chests.IsAnyChestAvailableToOpen(false)) << "the stage does not count as won yet";
    Save().SetCompletedLevels(1);

    // Each step reaches just one more chest: 0.4 gives the plain one, 0.9 the half health one and
    // 1 the full health one. Once it is opened nothing is left until a better win.
    for (const auto& [health, chest] :
         {std::pair(0.4f, JustChest), {0.9f, HalfHealthChest}, {1, FullHealthChest}}) {
        levels.AddChangeCompletedLevelData(1, health, false);
        chests.AddNewStageChestData(1, false);
        EXPECT_TRUE(chests.IsAnyChestAvailableToOpen(false));
        EXPECT_FALSE(chests.IsAnyChestAvailableToOpen(true));
        chests.OpenChest(1, chest, false);
        EXPECT_FALSE(chests.IsAnyChestAvailableToOpen(false));
    }
    // Adding the data of stage 1 four times has kept a single entry.
    EXPECT_EQ(chests.GetStageChestsDatas(false).size(), 1);
}

TEST_F(StageChestTest, AStageWithoutChestsGivesNothingAndAWarning) {
    Write("Parameters/StagesChestsParameters",
          "normalStageChests: [{StageNumber: 1, HalfHealthChest: [{Amount: 5}]}]");
    Start();
    EXPECT_EQ(chests.GetChestReward(1, HalfHealthChest, false).at(0).Amount, 5);
    // The parameters name stage 1 for the normal mode only, so the elite request finds no stage
    // and gives an empty list.
    EXPECT_THAT(chests.GetChestReward(1, HalfHealthChest, true), IsEmpty());
    EXPECT_THAT(TakeLog("not found"), ElementsAre("Stage 1 not found in Elite chests."));
}

}  // namespace

}  // namespace Tests
