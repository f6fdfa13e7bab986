/*
 * Plays a stage to a win or an early exit and checks which parts of the results screen are active
 * afterwards. The constructor writes a reduced screen, a reward cell and a single reward of 250
 * coins, all before Finish starts the stage. Finish then ends the stage, waits for the screen to
 * appear and hands its object to the test.
 */
#include "GameAssets/Scripts/Levels/LevelController.h"
#include "GameAssets/Scripts/UI/Screens/LevelCompletedScreenUI.h"
#include "GameAssets/Scripts/UI/UIController.h"
#include "Tests/Support/BattleTest.h"

namespace Tests {

namespace {

/// The results screen's frame of reward cells, over a stage whose hero does not fire.
class ResultsPanelTest : public BattleTest {
protected:
    ResultsPanelTest() {
        // Keeps the hero from killing enemies, so the outcome depends on what Finish does.
        Write("Parameters/DebugParameters", "disableHeroFire: true");
        Write("Screens/LevelCompletedScreenUI", R"(
use: Templates/UI/Screen
LevelCompletedScreenUI: {winState: Win, defeatState: Defeat, continueButton: Continue, rewardsGroup: Cells,
                         rewardsPanel: Panel, rewardedButton: Double}
children:
  - {name: Win}
  - {name: Defeat}
  - name: Panel
    children: [{name: Cells, Rect: {size: [fill, 200]}, HorizontalLayout: {}}]
  - name: Double
    Rect: {anchor: Bottom, size: [400, 120], margins: [0, 0, 0, 400]}
    Image: {takesPointer: true}
    RewardedButton: {placement: ad_rewarded_multiply_rewards, loadingStateObject: Loading, readyStateObject: Ready}
    children: [{name: Loading}, {name: Ready}]
  - {name: Continue, Rect: {anchor: Bottom, size: [400, 120], margins: [0, 0, 0, 200]}, Image: {takesPointer: true},
     ButtonUI: {}})");
        // Maps the coin reward to the Reward markup below, from which its cell is made.
        Write("Configs/RewardContents", R"(
rewardsPairs:
  - {rewardType: Currency, currency: Soft, rewardContentUI: Reward})");
        Write("Reward", R"(
CurrencyRewardContentUI: {valueText: Amount, doubleState: Doubled}
children: [{name: Amount, Label: {}}, {name: Doubled}])");
        SetRewards("[{Rewards: [{Currency: Soft, Amount: 250}]}]");
    }

    /// Wins the stage, or leaves it before anything was killed, and returns the results screen.
    SceneObject& Finish(bool wins) {
        StartStage(R"({"isFirstLevelCompleted":true,"completedLevels":2})");
        if (wins) {
            // One hit of a million damage on the first live enemy is enough to end the stage as
            // won.
            LiveEnemies().at(0)->DealDamage(1e6f);
        } else {
            LevelController::Current()->Leave();
        }
        // The screen does not exist yet when the stage ends, so frames are run until the
        // controller can return it.
        RunUntil(
            [] { return static_cast<bool>(Global::UIController()->GetScreen<LevelCompletedScreenUI>()); });
        return Global::UIController()->GetScreen<LevelCompletedScreenUI>()->Object();
    }
};

TEST_F(ResultsPanelTest, AWinShowsItsRewardsInTheirFrame) {
    SceneObject& results = Finish(true);
    EXPECT_TRUE(Named(results, "Panel").IsActive());
    // One reward was configured, so one cell is expected.
    EXPECT_EQ(Named(results, "Cells").ChildCount(), 1u);
    EXPECT_TRUE(Named(results, "Double").IsActive());
}

TEST_F(ResultsPanelTest, AStageThatPaidNothingLeavesOutTheEmptyFrame) {
    SceneObject& results = Finish(false);
    EXPECT_TRUE(Named(results, "Defeat").IsActive());
    EXPECT_FALSE(Named(results, "Panel").IsActive());
    // With no reward there is nothing to double, so that button goes too, while Continue stays as
    // the way out.
    EXPECT_FALSE(Named(results, "Double").IsActive());
    EXPECT_TRUE(Named(results, "Continue").IsActive());
}

}  // namespace

}  // namespace Tests
