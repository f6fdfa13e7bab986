/*
 * Plays the battle's interface as a player would: it taps, waits and then reads labels, sliders
 * and active flags back from the screens. The fixture's constructor writes small screen layouts,
 * enemies and reward cells as assets, and each test then starts a stage from a save and looks the
 * widgets up by the names given in those layouts. Time scale is the state most tests share: a
 * pause sets it to 0, the speed button's value restores it, and the timer and the pulse follow it,
 * while the host's waits go on regardless. Lost stages are written down as notes, which a test
 * takes and compares.
 */
#include "Engine/Input/Input.h"
#include "GameAssets/Scripts/Economy/ECurrencyType.h"
#include "GameAssets/Scripts/Enemies/EnemyContentUI.h"
#include "GameAssets/Scripts/GameController.h"
#include "GameAssets/Scripts/Levels/LevelController.h"
#include "GameAssets/Scripts/UI/EnemiesInfoPanel.h"
#include "GameAssets/Scripts/UI/Screens/BuildTurretPopupUI.h"
#include "GameAssets/Scripts/UI/Screens/GameplayScreenUI.h"
#include "GameAssets/Scripts/UI/Screens/LevelCompletedScreenUI.h"
#include "GameAssets/Scripts/UI/Screens/PausePopupUI.h"
#include "GameAssets/Scripts/UI/SpeedButton.h"
#include "GameAssets/Scripts/UI/UIController.h"
#include "Tests/Support/BattleTest.h"

namespace Tests {

namespace {

// With two stages completed the next one is stage 3, which is the number the failure note has to
// carry. The first flag is what makes the pause button appear, so any test that calls Pause()
// needs a save like this.
constexpr std::string_view Returning = R"({"isFirstLevelCompleted":true,"completedLevels":2})";

/// The battle's screens, each of a few widgets of the test's own, over a stage whose hero does not fire.
class BattleScreenTest : public BattleTest {
protected:
    BattleScreenTest() {
        // With the hero holding fire, no enemy dies by his shots during a wait, so a test decides
        // itself when damage is dealt and a stage is won.
        Write("Parameters/DebugParameters", "disableHeroFire: true");
        // The script's fields refer to the children by name, and the tests find them by those same
        // names, so a rename has to be made in both places. Neither Boss nor Intro is marked
        // inactive here; a test that finds them hidden is therefore checking the scripts, not the
        // layout.
        Write("Screens/GameplayScreenUI", R"(
use: Templates/UI/Screen
GameplayScreenUI: {slider: Experience, levelText: Level, levelTextFormat: "Level {0}", pauseButton: Pause,
                   hpBar: Health, hpText: HealthText, timerText: Timer, stageHealthBarHUD: Boss, stageText: Title}
children:
  - {name: Pause, Rect: {anchor: TopLeft, size: 120}, Image: {takesPointer: true}, ButtonUI: {}}
  - {name: Title, Label: {}}
  - {name: Timer, Label: {}}
  - {name: Level, Label: {}}
  - {name: Experience, Slider: {fill: ExperienceFill}, children: [{name: ExperienceFill, Rect: {}}]}
  - {name: Health, Slider: {fill: HealthFill}, children: [{name: HealthFill, Rect: {}}]}
  - {name: HealthText, Label: {}}
  - name: Boss
    StageHealthBarHUD: {titleText: BossName, slider1: One, slider2: Two, stageText: Count, bossIncomingPanel: Banner}
    children:
      - {name: One, Slider: {fill: OneFill}, children: [{name: OneFill, Rect: {}}]}
      - {name: Two, Slider: {fill: TwoFill}, children: [{name: TwoFill, Rect: {}}]}
      - {name: Count, Label: {}}
      - {name: Banner, children: [{name: BossName, Label: {}}]}
  - name: Intro
    Rect: {anchor: Top, size: [800, 300]}
    EnemyInfoPanelUI: {closeButton: Close, titleText: IntroTitle, icon: IntroIcon, descriptionText: IntroText}
    children:
      - {name: IntroTitle, Label: {}}
      - {name: IntroIcon, Image: {}}
      - {name: IntroText, Label: {}}
      - {name: Close, Rect: {anchor: TopRight, size: 100}, Image: {takesPointer: true}, ButtonUI: {}})");
        // The button field is a dot because the ButtonUI sits on the cell itself. Hint starts
        // inactive and lies outside the cell's own 160 by 200 area, above its top edge.
        Write("Cell", R"(
Rect: {size: [160, 200]}
Image: {takesPointer: true}
ButtonUI: {}
EnemyContentUI: {button: ., icon: Icon, titleText: Title, hint: Hint, hintText: HintText, normalState: Normal,
                 inactiveState: Inactive}
children:
  - {name: Normal, children: [{name: Icon, Image: {}}, {name: Title, Label: {}}]}
  - {name: Inactive}
  - name: Hint
    active: false
    Rect: {anchor: Top, size: [300, 120]}
    position: [0, 170]
    children: [{name: HintText, Label: {}}])");
        // Six cells stand against the five kinds of enemy set up for the stage, so the last one,
        // F, is left without an enemy. The hint test relies on that.
        Write("Screens/PausePopupUI", R"(
use: Templates/UI/Popup
PausePopupUI: {closeButtons: [Close], enemiesPanel: Enemies, continueButton: Continue, exitButton: Exit}
set:
  Body:
    children:
      - name: Enemies
        Rect: {size: [fill, 200]}
        HorizontalLayout: {spacing: 10}
        EnemiesInfoPanel: {enemies: [A, B, C, D, E, F]}
        children: [{name: A, use: Cell}, {name: B, use: Cell}, {name: C, use: Cell}, {name: D, use: Cell},
                   {name: E, use: Cell}, {name: F, use: Cell}]
      - {name: Continue, Rect: {size: [fill, 120]}, Image: {takesPointer: true}, ButtonUI: {}}
      - {name: Exit, Rect: {size: [fill, 120]}, Image: {takesPointer: true}, ButtonUI: {}})");
        // Both buttons hang from the same anchor, so the margins of 400 and 200 hold them apart.
        // At a height of 120 each, a tap on the middle of one cannot land on the other.
        Write("Screens/LevelCompletedScreenUI", R"(
use: Templates/UI/Screen
LevelCompletedScreenUI: {winState: Win, defeatState: Defeat, continueButton: Continue, rewardsGroup: Cells,
                         rewardedButton: Double}
children:
  - {name: Win}
  - {name: Defeat}
  - {name: Cells, Rect: {size: [fill, 200]}, HorizontalLayout: {}}
  - name: Double
    Rect: {anchor: Bottom, size: [400, 120], margins: [0, 0, 0, 400]}
    Image: {takesPointer: true}
    RewardedButton: {placement: ad_rewarded_multiply_rewards, loadingStateObject: Loading, readyStateObject: Ready}
    children: [{name: Loading}, {name: Ready}]
  - {name: Continue, Rect: {anchor: Bottom, size: [400, 120], margins: [0, 0, 0, 200]}, Image: {takesPointer: true},
     ButtonUI: {}})");
        // Both currencies share one cell layout, so a test tells the cells apart by their order
        // and amount.
        Write("Configs/RewardContents", R"(
rewardsPairs:
  - {rewardType: Currency, currency: Soft, rewardContentUI: Reward}
  - {rewardType: Currency, currency: Hard, rewardContentUI: Reward})");
        Write("Reward", R"(
CurrencyRewardContentUI: {valueText: Amount, doubleState: Doubled}
children: [{name: Amount, Label: {}}, {name: Doubled}])");
        Write("Screens/BuildTurretPopupUI", R"(
use: Templates/UI/Screen
Animator: {controller: Animations/Popup.Controller}
BuildTurretPopupUI: {_background: Frame}
children: [{name: Frame, Rect: {size: [800, 200]}}])");
        // Scout borrows the Grunt's prefab but has its own title and description, so a test can
        // tell that the texts come from the config and not from the prefab.
        Write("Known", R"(
Scout: {id: 11, title: Scout, description: Runs ahead of the rest., icon: Sprites/Icons/Coin.svg, health: 100,
        fireRate: 1, prefab: Battle/Grunt})");
        // The order of this list is the order the info panel is expected to show, from Normal1 to
        // Boss. Scout comes first and so lands in cell A of the pause popup.
        SetStageEnemies(
            "[{Type: Normal1, Enemy: Known.Scout}, {Type: Normal2, Enemy: Battle.Walker}, "
            "{Type: Attacker, Enemy: Battle.Spitter}, {Type: MiniBoss, Enemy: Battle.Brute}, "
            "{Type: Boss, Enemy: Battle.Boss}]");
        // The note keeps the stage number, so a test can check which stage was lost as well as
        // when. An empty list of notes means that the stage has not failed yet.
        EventBus::LevelFailed.Add(Forever, [](int stage) { Note(Format("failed {0}", stage)); });
    }

    static UIController& Screens() { return *Global::UIController(); }
    // The lookup is repeated on each call because launching a stage again can bring a new screen.
    // It is dereferenced unchecked, so call it only while the gameplay screen exists.
    static GameplayScreenUI& Gameplay() { return *Screens().GetScreen<GameplayScreenUI>(); }

    static std::string TextOf(SceneObject& root, std::string_view path) {
        return Named(root, path).Find<Label>()->Text();
    }

    // The value is a fraction of the full bar, not an amount: a hero with 40.5 of 100 health reads
    // as 0.405.
    static float ValueOf(SceneObject& root, std::string_view path) {
        return Named(root, path).Find<Slider>()->Value();
    }

    // Waits for the screen to be fully shown before tapping, then gives the popup half a second to
    // finish opening. The popup is returned as a Ref, which turns empty once the popup is gone, so
    // a test can also use it to see the popup close.
    Ref<PausePopupUI> Pause() {
        RunUntil([] { return Gameplay().IsShown(); });
        host.Tap(Named(Gameplay().Object(), "Pause"));
        host.Wait(0.5);
        return Screens().GetScreen<PausePopupUI>();
    }
};

// The default save has no completed stage, so the pause button must be hidden at first. The second
// half launches again after the save has been marked, this time in the other mode, and expects
// both the title and the button to change.
TEST_F(BattleScreenTest, TheTitleNamesTheStageAndOnlyAPlayerWhoHasEndedAStageMayPause) {
    StartStage();
    EXPECT_EQ(TextOf(Gameplay().Object(), "Title"), "Normal stage 1");
    EXPECT_FALSE(Named(Gameplay().Object(), "Pause").IsActive());
    EXPECT_FALSE(Named(Gameplay().Object(), "Boss").IsActive());

    Screens().HideScreen<GameplayScreenUI>();
    host.Wait(0.5);
    Global::SavesManager().CompleteFirstLevel();
    Global::GameController()->SelectMode(true);
    Global::GameController()->LaunchCurrentLevel();
    // The launch takes some frames, and Gameplay() would dereference an empty lookup before the
    // new screen is there, so both the screen and the level are awaited first.
    RunUntil([] { return Screens().GetScreen<GameplayScreenUI>() && LevelController::Current(); });
    EXPECT_EQ(TextOf(Gameplay().Object(), "Title"), "Elite stage 1");
    EXPECT_TRUE(Named(Gameplay().Object(), "Pause").IsActive());
}

TEST_F(BattleScreenTest, TheHeroesHealthShowsAsAWholeNumberAndALivingHeroNeverShowsNone) {
    StartStage();
    SceneObject& screen = Gameplay().Object();
    EXPECT_EQ(TextOf(screen, "HealthText"), "100");
    EXPECT_EQ(ValueOf(screen, "Health"), 1);

    // 100 - 59.5 leaves 40.5. The label drops the half and shows 40, while the bar keeps the exact
    // fraction, 0.405.
    Hero().DealDamage(59.5f);
    EXPECT_EQ(TextOf(screen, "HealthText"), "40");
    EXPECT_FLOAT_EQ(ValueOf(screen, "Health"), 0.405f);
    // 40.5 - 40.1 leaves about 0.4, which would read as 0 if it were merely cut to a whole number.
    // The hero still lives, so the label must show 1; 0 is kept for his death, which the next hit
    // brings.
    Hero().DealDamage(40.1f);
    EXPECT_EQ(TextOf(screen, "HealthText"), "1");
    Hero().DealDamage(1);
    EXPECT_TRUE(Hero().IsDead());
    EXPECT_EQ(TextOf(screen, "HealthText"), "0");
}

TEST_F(BattleScreenTest, TheExperienceBarAndLevelFollowTheHero) {
    StartStage();
    EXPECT_EQ(ValueOf(Gameplay().Object(), "Experience"), 0);
    // Raising the event directly spares the test from earning experience in battle. 3 of the 12
    // points needed fill a quarter of the bar, and 7 is the level put into the "Level {0}" format.
    EventBus::HeroExperienceChanged.Raise(3, 12, 7);
    EXPECT_FLOAT_EQ(ValueOf(Gameplay().Object(), "Experience"), 0.25f);
    EXPECT_EQ(TextOf(Gameplay().Object(), "Level"), "Level 7");
}

TEST_F(BattleScreenTest, TheTimerCountsGameTimeSoItStopsInAPauseAndRunsFasterWhenSpedUp) {
    StartStage();
    // The extra 0.05 keeps the clock clear of the edge of a second, where one frame more or less
    // would change the text.
    host.Wait(30.05);
    EXPECT_EQ(TextOf(Gameplay().Object(), "Timer"), "00:30");
    Time::SetScale(0);
    host.Wait(5);
    EXPECT_EQ(TextOf(Gameplay().Object(), "Timer"), "00:30");
    Time::SetScale(2);
    // 22.55 seconds at double speed count as 45.1. Added to the 30.05 from before the pause they
    // make 75.15, shown as 01:15; the five paused seconds add nothing.
    host.Wait(22.55);
    EXPECT_EQ(TextOf(Gameplay().Object(), "Timer"), "01:15");
}

TEST_F(BattleScreenTest, ThePauseStopsTheGameAndContinuingReturnsToTheChosenSpeedAsItBeginsToHide) {
    StartStage(Returning);
    // A speed other than 1 is chosen, so that a popup which simply put the scale back to 1 would
    // fail the test.
    SpeedButton::CurrentTimeScale = 1.5f;
    const Ref<PausePopupUI> pause = Pause();
    ASSERT_TRUE(pause && pause->IsShown());
    EXPECT_EQ(Time::Scale(), 0);

    host.Tap(Named(pause->Object(), "Continue"));
    // No wait comes between the tap and these checks: the game has to run again while the popup is
    // still on its way out, not after it is gone.
    EXPECT_TRUE(pause->IsHiding());
    EXPECT_EQ(Time::Scale(), 1.5f);
    host.Wait(0.5);
    EXPECT_FALSE(pause);

    const Ref<PausePopupUI> again = Pause();
    // Close is not among the children written for this popup; it comes from the popup template. It
    // has to resume the game just as Continue does, without ending the stage.
    host.Tap(Named(again->Object(), "Close"));
    EXPECT_EQ(Time::Scale(), 1.5f);
    EXPECT_FALSE(LevelController::Current()->IsCompleted());
}

TEST_F(BattleScreenTest, LeavingKeepsTheGameStoppedUntilThePopupIsGoneAndThenLosesTheStage) {
    StartStage(Returning);
    const Ref<PausePopupUI> pause = Pause();
    host.Tap(Named(pause->Object(), "Exit"));
    // Unlike Continue, Exit must not let the battle run on behind the closing popup. Right after
    // the tap the scale is still 0, the popup exists and no failure has been noted.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(pause);
    EXPECT_THAT(TakeNotes(), IsEmpty());

    // The popup closes although the time scale is 0, so its hiding does not depend on game time.
    // The scale returns to 1 and the failure is raised once it has gone.
    host.Wait(0.3);
    EXPECT_FALSE(pause);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(TakeNotes(), ElementsAre("failed 3"));

    // Nothing was killed, so nothing is paid.
    host.Wait(0.7);
    const Ref<LevelCompletedScreenUI> results = Screens().GetScreen<LevelCompletedScreenUI>();
    ASSERT_TRUE(results);
    EXPECT_FALSE(Named(results->Object(), "Win").IsActive());
    EXPECT_TRUE(Named(results->Object(), "Defeat").IsActive());
    EXPECT_EQ(Named(results->Object(), "Cells").ChildCount(), 0u);
    EXPECT_FALSE(Named(results->Object(), "Double").IsActive());
}

TEST_F(BattleScreenTest, TheVideoOfAWinGrantsItsRewardsOnceMoreAndMarksEveryCell) {
    SetRewards("[{Rewards: [{Currency: Soft, Amount: 250}, {Currency: Hard, Amount: 5}]}]");
    // Both balances start at 0, so the amounts read later are exactly what the win and the video
    // paid.
    StartStage(R"({"isFirstLevelCompleted":true,"isPremium":true,"currenciesData":{"Soft":0,"Hard":0}})");
    // One hit far above the enemy's health is enough to win this stage.
    LiveEnemies().at(0)->DealDamage(1e6f);
    host.Wait(1);
    const Ref<LevelCompletedScreenUI> results = Screens().GetScreen<LevelCompletedScreenUI>();
    ASSERT_TRUE(results && results->IsShown());
    SceneObject& screen = results->Object();
    EXPECT_TRUE(Named(screen, "Win").IsActive());
    EXPECT_FALSE(Named(screen, "Defeat").IsActive());
    ASSERT_EQ(Named(screen, "Cells").ChildCount(), 2u);
    EXPECT_EQ(TextOf(Named(screen, "Cells").Child(0), "Amount"), "250");
    EXPECT_FALSE(Named(Named(screen, "Cells").Child(1), "Doubled").IsActive());
    // The win has already paid its 250 before the video is offered. The tap therefore adds the
    // same rewards a second time, 250 + 250 and 5 + 5, rather than paying a doubled sum.
    EXPECT_EQ(GetAmount(ECurrencyType::Soft), 250);

    host.Tap(Named(screen, "Double"));
    EXPECT_EQ(GetAmount(ECurrencyType::Soft), 500);
    EXPECT_EQ(GetAmount(ECurrencyType::Hard), 10);
    EXPECT_FALSE(Named(screen, "Double").IsActive());
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_TRUE(Named(Named(screen, "Cells").Child(i), "Doubled").IsActive());

    host.Tap(Named(screen, "Continue"));
    // The stage and the results screen need not go in the same frame, so the wait asks for both to
    // be gone.
    RunUntil([] { return !LevelController::Current() && !Screens().GetScreen<LevelCompletedScreenUI>(); });
}

TEST_F(BattleScreenTest, ARowShowsTheStagesKindsInSlotOrderAsFarAsItHasCells) {
    StartStage();
    // Builds a panel with the given number of cells and returns one title per cell, with "-" for a
    // cell without an enemy. For three cells the panel's list reads [C0, C1, C2], matching the
    // names of the children.
    const auto row = [this](int cells) {
        std::string yaml = "EnemiesInfoPanel: {enemies: [";
        std::string children = "children: [";
        for (int i = 0; i < cells; ++i) {
            yaml += Format("{0}C{1}", i ? ", " : "", i);
            // Only the numbered placeholders are filled in, so the braces around the child stay as
            // they are: for i = 1 this appends ", {name: C1, use: Cell}".
            children += Format("{0}{name: C{1}, use: Cell}", i ? ", " : "", i);
        }
        const Ref<SceneObject> root =
            CreateFrom(yaml + "]}\n" + children + "]", {.parent = Screens().Object()});
        root->Find<EnemiesInfoPanel>()->SetEnemies(1, false);
        std::vector<std::string> shown;
        for (std::size_t i = 0; i < root->ChildCount(); ++i) {
            SceneObject& cell = root->Child(i);
            const bool isShown = Named(cell, "Normal").IsActive();
            // Each cell must show exactly one of its two states, and a cell without an enemy must
            // not take taps either.
            EXPECT_NE(isShown, Named(cell, "Inactive").IsActive());
            EXPECT_EQ(isShown, cell.Find<ButtonUI>()->Interactable());
            shown.push_back(isShown ? TextOf(cell, "Title") : "-");
        }
        return shown;
    };
    EXPECT_THAT(row(3), ElementsAre("Scout", "Walker", "Spitter"));
    // The five kinds fill the first five cells and leave two inactive. With three cells the last
    // two kinds are simply dropped.
    EXPECT_THAT(row(7), ElementsAre("Scout", "Walker", "Spitter", "Brute", "Big One", "-", "-"));
}

TEST_F(BattleScreenTest, ATapOnAnEnemyOpensItsHintAboveTheOthersAndAnyPressClosesIt) {
    StartStage(Returning);
    SceneObject& popup = Pause()->Object();
    SceneObject& first = Named(popup, "A");
    // The reference is taken before the first tap because opening moves the hint out of its cell
    // and under the popup, where a search inside the cell would no longer find it.
    SceneObject& hint = Named(first, "Hint");

    host.Tap(first);
    EXPECT_TRUE(hint.IsActive());
    EXPECT_EQ(hint.Parent().Get(), &popup);
    // Being the last child draws the hint over its siblings; left inside its cell, it could be
    // covered by the cells that follow.
    EXPECT_EQ(hint.SiblingIndex(), popup.ChildCount() - 1);
    host.Wait(0.3);
    const Area cell = first.Find<Rect>()->WorldArea();
    const Area bubble = hint.Find<Rect>()->WorldArea();
    EXPECT_NEAR(bubble.Center().x, cell.Center().x, 0.5f);
    // The hint hangs by its top edge, 170 above the top of the cell. Less its own height of 120,
    // that leaves a gap of 50, which must survive the move to another parent.
    EXPECT_NEAR(bubble.min.y, cell.max.y + 50, 0.5f);
    EXPECT_EQ(hint.Find<Rect>()->Size(), Vec2(300, 120));
    EXPECT_EQ(TextOf(hint, "HintText"), "Runs ahead of the rest.");
    EXPECT_EQ(Named(first, "Icon").Find<Image>()->GetSprite(),
              Asset::Load<EnemyConfig>("Known.Scout")->Icon());

    host.Press({5, 5});
    host.Release();
    host.Wait(0.3);
    EXPECT_FALSE(hint.IsActive());
    // The scale must be back at 1 after closing, so that a closing animation leaves nothing behind
    // for the next opening.
    EXPECT_EQ(hint.GetTransform().LocalScale(), Vec3(1));

    SceneObject& second = Named(popup, "B");
    SceneObject& secondHint = Named(second, "Hint");
    host.Tap(second);
    // One tap does two things here: it closes the second cell's hint and opens the first one's.
    // The closed hint stays under the popup and does not return to its cell.
    host.Tap(first);
    host.Wait(0.3);
    EXPECT_TRUE(hint.IsActive());
    EXPECT_FALSE(secondHint.IsActive());
    EXPECT_EQ(secondHint.Parent().Get(), &popup);

    // F has no enemy and takes no taps, yet pressing it still closes the open hint and opens none
    // of its own.
    host.Tap(Named(popup, "F"));
    host.Wait(0.3);
    EXPECT_FALSE(hint.IsActive());
    EXPECT_FALSE(Named(Named(popup, "F"), "Hint").IsActive());

    // A tap quicker than a frame opens it too.
    const Vec2 point = host.PointOf(first).value();
    // Both events sit in the queue before a frame runs, so press and release are handled together.
    // Closing hints on a press must not undo the opening that the same tap asks for.
    Input::Queue(PointerEvent{PointerEvent::Kind::Press, point});
    Input::Queue(PointerEvent{PointerEvent::Kind::Release, point});
    host.Wait(0.3);
    EXPECT_TRUE(hint.IsActive());
}

TEST_F(BattleScreenTest, EachEnemyKindIsIntroducedOnceASaveAsItComesNear) {
    StartStage();
    SceneObject& intro = Named(Gameplay().Object(), "Intro");
    EXPECT_FALSE(intro.IsActive());
    // The positions 21 and 19 lie on either side of the distance at which an enemy counts as near.
    // Two frames pass first, to show that the farther one really is ignored.
    Place("Grunt", {0, 0, 21});
    host.RunFrames(2);
    EXPECT_FALSE(intro.IsActive());

    Place("Grunt", {0, 0, 19});
    host.RunFrames();
    EXPECT_TRUE(intro.IsActive());
    host.Wait(0.3);
    EXPECT_EQ(TextOf(intro, "IntroTitle"), "Grunt");
    // The kind is saved as soon as it is introduced, before the panel is closed. The battle is not
    // paused for it, as the time scale shows.
    EXPECT_THAT(Stored(), HasSubstr(R"("appearedEnemies":[1])"));
    EXPECT_EQ(Time::Scale(), 1);

    host.Tap(Named(intro, "Close"));
    host.Wait(0.3);
    EXPECT_FALSE(intro.IsActive());
    EXPECT_EQ(intro.GetTransform().LocalScale(), Vec3(1));

    // A second Grunt, nearer still, must not bring the panel back. The Spitter is a new kind and
    // does, adding its 3 after the Grunt's 1 in the save.
    Place("Grunt", {1, 0, 18});
    host.RunFrames();
    EXPECT_FALSE(intro.IsActive());
    Place("Spitter", {-1, 0, 18});
    host.RunFrames();
    EXPECT_TRUE(intro.IsActive());
    EXPECT_EQ(TextOf(intro, "IntroTitle"), "Spitter");
    EXPECT_THAT(Stored(), HasSubstr(R"("appearedEnemies":[1,3])"));
}

TEST_F(BattleScreenTest, TheBuildHintPulsesOnGameTimeAndStandsStillOnceHidden) {
    StartStage();
    const Ref<BuildTurretPopupUI> popup =
        Screens().ShowScreen<BuildTurretPopupUI>(BuildTurretPopupUI::Parameters{});
    // This reference lives only as long as the popup, so its last use has to come before the final
    // wait, in which the popup is destroyed.
    Transform& background = Named(popup->Object(), "Frame").GetTransform();
    host.Wait(0.5);
    EXPECT_TRUE(popup->IsShown());
    // Half a second brings the pulse to its peak of 1.1; a quarter of a second later it is on its
    // way back, between the two bounds below.
    EXPECT_NEAR(background.LocalScale().x, 1.1f, 0.01f);
    host.Wait(0.25);
    const float midway = background.LocalScale().x;
    EXPECT_GT(midway, 1.01f);
    EXPECT_LT(midway, 1.09f);

    // While the battle is stopped, so is the pulse; the popup itself still hides.
    Time::SetScale(0);
    host.Wait(0.3);
    EXPECT_FLOAT_EQ(background.LocalScale().x, midway);
    Screens().HideScreen<BuildTurretPopupUI>();
    // Read right after the call, with no wait: hiding must reset the scale at once, even from the
    // middle of a stopped pulse.
    EXPECT_EQ(background.LocalScale(), Vec3(1));
    host.Wait(0.5);
    EXPECT_FALSE(popup);
}

}  // namespace

}  // namespace Tests
