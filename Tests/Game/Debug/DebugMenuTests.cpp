/*
 * Drives the cheat panel as a player would, with held fingers and taps, and checks its effect on
 * saves, time scale, clock offsets and screens. A fixture template writes a plain panel into the
 * game's data and works on top of either the lobby or a battle. Opening the panel stops game time;
 * closing it either gives back the earlier speed or, if a stage counter has changed, reloads the
 * lobby at normal speed. The value picker used for the clock offsets is also tested alone, over
 * the loading screen.
 */
#include "Engine/Input/Input.h"
#include "Engine/Rendering/Display.h"
#include "Engine/Resources/JsonReader.h"
#include "GameAssets/Scripts/Debug/DebugMenuController.h"
#include "GameAssets/Scripts/Debug/DebugTimeOffsetController.h"
#include "GameAssets/Scripts/GameController.h"
#include "GameAssets/Scripts/Levels/LevelController.h"
#include "GameAssets/Scripts/TimeManager.h"
#include "GameAssets/Scripts/UI/Screens/GameplayScreenUI.h"
#include "GameAssets/Scripts/UI/Screens/LoadingScreenUI.h"
#include "GameAssets/Scripts/UI/Screens/LobbyScreenUI.h"
#include "GameAssets/Scripts/UI/Screens/PausePopupUI.h"
#include "GameAssets/Scripts/UI/SpeedButton.h"
#include "GameAssets/Scripts/UI/UIController.h"
#include "Tests/Support/BattleTest.h"

namespace Tests {

namespace {

/// Cheats on, and a panel of plain buttons and labels in a grid, clear of the top of the screen.
template <class Base>
class WithDebugMenu : public Base {
protected:
    // Writes the data during construction, so it is in place before a test starts the game and a
    // test can still overwrite a file first. The names given to DebugMenu and the pickers refer to
    // child objects below them. Fifteen cells of 170 in five columns take 850 by 510, which fits
    // the 1080 by 1000 area. Taps need takesPointer on the image, and the high sorting order puts
    // the panel above the game's screens.
    WithDebugMenu() {
        this->Write("Parameters/DebugParameters", "isCheatsEnabled: true");
        this->Write("Debug/Button", "Image: {takesPointer: true}\nButtonUI: {}");
        this->Write("Debug/Picker", R"(
DebugValuePicker: {subtractButton: Minus, addButton: Plus, valueText: Value}
children:
  - {name: Minus, use: Debug/Button, Rect: {anchor: Left, size: 60}}
  - {name: Plus, use: Debug/Button, Rect: {anchor: Right, size: 60}}
  - {name: Value, Rect: {size: [30, 60]}, Label: {size: 30}})");
        this->Write("DebugMenuController", R"(
DebugMenuController: {debugMenu: Panel}
children:
  - name: Panel
    active: false
    Canvas: {sortingOrder: 10000}
    Raycaster: {}
    DebugMenu:
      closeButton: Close
      addSoftButton: Soft
      addHardButton: Hard
      levelLeftButton: Down
      levelRightButton: Up
      levelNumberText: Number
      levelNameText: Name
      eliteLevelLeftButton: EliteDown
      eliteLevelRightButton: EliteUp
      eliteLevelNumberText: EliteNumber
      eliteLevelNameText: EliteName
      speedToggle: Speed
    DebugTimeOffsetController: {daysPicker: Days, hoursPicker: Hours, minutesPicker: Minutes}
    children:
      - Rect: {size: [1080, 1000]}
        GridLayout: {cellSize: 170, columns: 5}
        children:
          - {name: Close, use: Debug/Button}
          - {name: Soft, use: Debug/Button}
          - {name: Hard, use: Debug/Button}
          - {name: Down, use: Debug/Button}
          - {name: Up, use: Debug/Button}
          - {name: Number, Label: {size: 30}}
          - {name: Name, Label: {size: 30}}
          - {name: EliteDown, use: Debug/Button}
          - {name: EliteUp, use: Debug/Button}
          - {name: EliteNumber, Label: {size: 30}}
          - {name: EliteName, Label: {size: 30}}
          - name: Speed
            use: Debug/Button
            DebugToggleButton: {button: ., inactiveState: Off, activeState: On}
            children: [{name: Off}, {name: On}]
          - {name: Days, use: Debug/Picker}
          - {name: Hours, use: Debug/Picker}
          - {name: Minutes, use: Debug/Picker})");
    }

    // Needs an existing panel; IsOpen tests for one before it calls this.
    static DebugMenu& Menu() { return *DebugMenu::Instance(); }
    static bool IsOpen() { return DebugMenu::Instance() && Menu().Object().IsActive(); }
    // Searches the whole panel by name. Minus, Plus and Value occur in all three pickers, so those
    // are looked up within the picker's own part.
    static SceneObject& Part(std::string_view name) { return Named(Menu().Object(), name); }
    static std::string Text(std::string_view name) { return Part(name).Find<Label>()->Text(); }
    void Tap(std::string_view name) { this->host.Tap(Part(name)); }

    /// A point in the middle of the screen's width, at that share of its height from the bottom.
    static Vec2 AtHeight(float share) { return {Display::Size().x / 2, Display::Size().y * share}; }

    /// Holds a finger near the top until the panel opens.
    void Open() {
        // The 0.8 seconds lie above the hold time, which the tests below place between 0.6 and
        // 0.8. A failed assertion at the end leaves just this helper, and the calling test goes
        // on.
        this->host.Press(AtHeight(0.9f));
        this->host.Wait(0.8);
        this->host.Release();
        this->host.RunFrames();
        ASSERT_TRUE(IsOpen());
    }
};

using DebugMenuTest = WithDebugMenu<GameTest>;
using DebugMenuStageTest = WithDebugMenu<BattleTest>;

// Two completed stages make stage 3 the next one, the number the panel shows.
constexpr std::string_view InLobby = R"({"isFirstLevelCompleted":true,"completedLevels":2})";

TEST_F(DebugMenuTest, OnlyAFingerHeldInTheTopFifthOpensThePanelAlsoWhileTheGameIsPaused) {
    Start(InLobby);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Time::Scale(), 1);
    // With game time at a standstill the hold can be measured in real time alone.
    Time::SetScale(0);

    // Just below the band, where even two seconds must not count.
    host.Press(AtHeight(0.79f));
    host.Wait(2);
    host.Release();
    host.RunFrames();
    EXPECT_FALSE(IsOpen());

    // The lower edge at 0.8 belongs to the band. After 0.6 seconds the panel is still closed, and
    // 0.2 more are enough.
    host.Press(AtHeight(0.8f));
    host.Wait(0.6);
    EXPECT_FALSE(IsOpen());
    host.Wait(0.2);
    EXPECT_TRUE(IsOpen());
}

TEST_F(DebugMenuTest, SlidingOutOfTheBandOrLiftingTheFingerStartsTheCountAgain) {
    Start(InLobby);
    // Half a second is too short to open the panel, so what follows shows whether the slide has
    // ended the count.
    host.Press(AtHeight(0.9f));
    host.Wait(0.5);
    host.Move(AtHeight(0.5f));
    host.RunFrames();
    // Coming back does not arm it again: only a press does.
    host.Move(AtHeight(0.9f));
    host.Wait(1);
    EXPECT_FALSE(IsOpen());
    host.Release();

    // Two holds of 0.5 seconds would add up to enough if lifting the finger did not reset the
    // count. The last 0.3 bring the second hold alone to 0.8.
    host.Press(AtHeight(0.9f));
    host.Wait(0.5);
    host.Release();
    host.RunFrames();
    host.Press(AtHeight(0.9f));
    host.Wait(0.5);
    EXPECT_FALSE(IsOpen());
    host.Wait(0.3);
    EXPECT_TRUE(IsOpen());
}

TEST_F(DebugMenuTest, ClosingWithTheCountersAsTheyWereGivesBackTheSpeedAndStaysOnTheScreen) {
    Start(InLobby);
    const Ref<LobbyScreenUI> lobby = Global::UIController()->GetScreen<LobbyScreenUI>();
    // An unusual speed, so that giving it back can be told from a reset to 1.
    Time::SetScale(1.5f);
    Open();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(Text("Number"), "3");

    // One step up and one down leave the counter at its value on opening. The net change decides
    // about a reload, not the number of taps.
    Tap("Up");
    EXPECT_EQ(Text("Number"), "4");
    Tap("Down");
    EXPECT_EQ(Text("Number"), "3");
    EXPECT_EQ(Global::SavesManager().CompletedLevels(), 2);
    Tap("Close");
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Time::Scale(), 1.5f);

    // Leaves a reload the time to begin. The lobby must still be the same object, not a new one of
    // the same type.
    host.Wait(1);
    EXPECT_EQ(Global::UIController()->GetScreen<LobbyScreenUI>(), lobby);
    EXPECT_FALSE(Scene::FindAnywhere<LoadingScreenUI>());
}

TEST_F(DebugMenuTest, AChangedCounterIsSavedAtOnceAndClosingReloadsTheLobbyOnTheNextStage) {
    Start(R"({"isFirstLevelCompleted":true,"completedLevels":2,"completedEliteLevels":1})");
    const Ref<LobbyScreenUI> lobby = Global::UIController()->GetScreen<LobbyScreenUI>();
    Open();
    EXPECT_EQ(Text("EliteNumber"), "2");
    // The save holds 1 completed elite stage and the panel shows the next one, 2. Two taps make
    // that 3 and 4. The normal counter beside it must stay at 3.
    Tap("EliteUp");
    Tap("EliteUp");
    EXPECT_EQ(Text("EliteNumber"), "4");
    EXPECT_EQ(Text("EliteName"), GameController::GetExactLevelConfig(4, true)->Title());
    EXPECT_EQ(Text("Number"), "3");
    EXPECT_EQ(Text("Name"), GameController::GetExactLevelConfig(3, false)->Title());
    // Checked before closing: each tap writes the save, and closing is not what stores it.
    EXPECT_THAT(Stored(), HasSubstr(R"("completedEliteLevels":3)"));

    Tap("Close");
    EXPECT_EQ(Time::Scale(), 1);
    // The old lobby must be gone first, otherwise it would satisfy the wait before the reload has
    // begun. The reload is over when a new lobby is shown and no loading screen is left.
    RunUntil([&] {
        const Ref<LobbyScreenUI> now = Global::UIController()->GetScreen<LobbyScreenUI>();
        return !lobby && now && now->IsShown() && !Scene::FindAnywhere<LoadingScreenUI>();
    });
    EXPECT_EQ(Global::GameController()->SelectedLevelNumber(), 3);
    // The two modes keep separate numbers, so the elite stage appears after switching.
    Global::GameController()->SelectMode(true);
    EXPECT_EQ(Global::GameController()->SelectedLevelNumber(), 4);
}

TEST_F(DebugMenuTest, ACounterStopsAtZeroAndAStageBeyondTheListShowsAPlanetFromItsStart) {
    Start(R"({"isFirstLevelCompleted":true,"completedLevels":1,"completedEliteLevels":-4})");
    Open();
    // The first tap goes from 1 to 0 and the other two find nothing left to take. The negative
    // elite count from the save is brought to 0 by a single step down.
    for (int tap = 0; tap < 3; ++tap) Tap("Down");
    Tap("EliteDown");
    EXPECT_EQ(Text("Number"), "1");
    EXPECT_EQ(Text("EliteNumber"), "1");
    EXPECT_EQ(Global::SavesManager().CompletedLevels(), 0);
    EXPECT_EQ(Global::SavesManager().CompletedEliteLevels(), 0);

    const std::string first = GameController::GetExactLevelConfig(1, false)->Title();
    EXPECT_EQ(Text("Name"), first);
    // Changes the save behind the open panel. The next tap must count from there, to 1000
    // completed and 1001 shown, and not from a number the panel remembers.
    Global::SavesManager().SetCompletedLevels(999);
    Tap("Up");
    EXPECT_EQ(Text("Number"), "1001");
    // Far beyond the listed stages there must still be a config with a title to show.
    EXPECT_EQ(Text("Name"), GameController::GetExactLevelConfig(1001, false)->Title());
    EXPECT_FALSE(Text("Name").empty());
}

TEST_F(DebugMenuTest, TheAddButtonsGrantCoinsAndGemsWithTheirChangeEvents) {
    Start(InLobby);
    const int soft = GetAmount(ECurrencyType::Soft);
    const int hard = GetAmount(ECurrencyType::Hard);
    std::vector<ECurrencyType> changed;
    // Added after the start, so that the list holds the changes made by the taps and none from
    // loading.
    EventBus::CurrencyAmountChanged.Add(Forever,
                                        [&](ECurrencyType currency) { changed.push_back(currency); });
    Open();

    Tap("Soft");
    Tap("Hard");
    Tap("Soft");
    EXPECT_THAT(changed, ElementsAre(ECurrencyType::Soft, ECurrencyType::Hard, ECurrencyType::Soft));
    // Two taps on Soft give 5000 each, while the single tap on Hard gives 200.
    EXPECT_EQ(GetAmount(ECurrencyType::Soft), soft + 10000);
    EXPECT_EQ(GetAmount(ECurrencyType::Hard), hard + 200);
    // Describes a single field of the save, enough to read the currencies back from the stored
    // text. An empty result from FromJson means that it was read without an error.
    struct Progress {
        void Describe(Fields& fields) { fields("currenciesData", currenciesData); }
        SavedCurrencies currenciesData;
    } saved;
    ASSERT_EQ(FromJson(Stored(), saved), std::nullopt);
    EXPECT_EQ(saved.currenciesData.AmountOf(ECurrencyType::Hard), hard + 200);

    // Currencies are no counters of stages: closing stays in the lobby.
    Tap("Close");
    host.Wait(0.5);
    EXPECT_FALSE(Scene::FindAnywhere<LoadingScreenUI>());
}

TEST_F(DebugMenuTest, TheClockPickersShowAndStoreTheOffsetsOfTheGameClock) {
    // Set before the start, so the picker has to take its first value from the clock and not begin
    // at 0.
    TimeManager::SetHoursOffset(5);
    Start(InLobby);
    Open();
    EXPECT_EQ(Named(Part("Days"), "Value").Find<Label>()->Text(), "0");
    EXPECT_EQ(Named(Part("Hours"), "Value").Find<Label>()->Text(), "5");

    // One day forward, one hour back and two minutes forward make 82'920 seconds. The offset of 5
    // hours is already part of this first reading.
    const std::int64_t before = TimeManager::CurrentTime();
    host.Tap(Named(Part("Days"), "Plus"));
    host.Tap(Named(Part("Hours"), "Minus"));
    host.Tap(Named(Part("Minutes"), "Plus"));
    host.Tap(Named(Part("Minutes"), "Plus"));
    EXPECT_EQ(TimeManager::DaysOffset(), 1);
    EXPECT_EQ(TimeManager::HoursOffset(), 4);
    EXPECT_EQ(TimeManager::MinutesOffset(), 2);
    // The panel stands still on game time, and the wall clock moves by little more than the taps' frames.
    EXPECT_NEAR(TimeManager::CurrentTime() - before, 86400 - 3600 + 120, 2);

    // Never below 0, so the clock only goes forward.
    host.Tap(Named(Part("Days"), "Minus"));
    // The tap before has brought the days from 1 to 0, so this one must change nothing.
    host.Tap(Named(Part("Days"), "Minus"));
    EXPECT_EQ(TimeManager::DaysOffset(), 0);
    EXPECT_EQ(Named(Part("Days"), "Value").Find<Label>()->Text(), "0");
}

TEST_F(DebugMenuTest, WithCheatsOffInTheDataThereIsNoPanel) {
    // Replaces the setting written by the fixture, and has to do so before the start.
    Write("Parameters/DebugParameters", "isCheatsEnabled: false");
    Start(InLobby);
    host.Press(AtHeight(0.95f));
    host.Wait(1);
    // Inactive objects are searched too, so a controller that is merely hidden would be found as
    // well.
    EXPECT_FALSE(Scene::FindAnywhere<DebugMenuController>(Search::IncludeInactive));
    EXPECT_FALSE(DebugMenu::Instance());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(DebugMenuStageTest, ReturningFromAPausedStageLeavesTheLobbyAloneAtNormalSpeed) {
    StartStage(R"({"isFirstLevelCompleted":true,"completedLevels":4})");
    UIController& screens = *Global::UIController();
    // The pause popup has already stopped time when the panel opens. Giving back the earlier speed
    // would therefore leave the lobby at 0, but the changed counter leads to a reload at 1.
    screens.ShowScreen<PausePopupUI>();
    RunUntil(
        [&] { return screens.GetScreen<PausePopupUI>() && screens.GetScreen<PausePopupUI>()->IsShown(); });
    EXPECT_EQ(Time::Scale(), 0);

    Open();
    Tap("Up");
    Tap("Close");
    // Each screen is tested for existence before it is asked whether it is shown, as screens come
    // and go during the reload.
    RunUntil([&] {
        return screens.GetScreen<LobbyScreenUI>() && screens.GetScreen<LobbyScreenUI>()->IsShown() &&
               !Scene::FindAnywhere<LoadingScreenUI>();
    });
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(screens.GetScreen<GameplayScreenUI>());
    EXPECT_FALSE(screens.GetScreen<PausePopupUI>());
    EXPECT_FALSE(LevelController::Current());
    // Four completed stages plus the tap make five, so the sixth is selected.
    EXPECT_EQ(Global::GameController()->SelectedLevelNumber(), 6);
}

TEST_F(DebugMenuStageTest, TheSpeedToggleOpensAllSixSpeedsFromTheFirstStageOn) {
    StartStage();
    const Ref<SpeedButton> speed =
        Global::UIController()->GetScreen<GameplayScreenUI>()->Object().FindInChildren<SpeedButton>();
    // Returns the label together with the time scale, so that a button showing one speed and
    // running another is noticed.
    const auto click = [&] {
        host.Tap(speed->Object());
        return std::pair(speed->Object().FindInChildren<Label>()->Text(), Time::Scale());
    };
    Open();
    Tap("Speed");
    // With the toggle on, even a game without completed stages gets all the speeds.
    EXPECT_TRUE(Menu().IsSpeedToggleActive());
    EXPECT_TRUE(Part("On").IsActiveSelf());
    EXPECT_FALSE(Part("Off").IsActiveSelf());
    Tap("Close");

    std::vector<std::pair<std::string, float>> seen;
    // Starts at x1, so six taps pass through the five higher speeds and end where they began.
    for (int tap = 0; tap < 6; ++tap) seen.push_back(click());
    EXPECT_THAT(seen, ElementsAre(std::pair("x1.5", 1.5f), std::pair("x2", 2.0f), std::pair("x3", 3.0f),
                                  std::pair("x5", 5.0f), std::pair("x10", 10.0f), std::pair("x1", 1.0f)));

    // Off again at x5, for a player who may speed up: the next click goes back to x1.
    Global::SavesManager().SetCompletedLevels(3);
    // Four taps from x1 pass 1.5, 2 and 3 and stop at 5. The completed stages were set before the
    // panel opens, so they are no change of the counter, and closing gives back x5.
    for (int tap = 0; tap < 4; ++tap) click();
    Open();
    Tap("Speed");
    Tap("Close");
    EXPECT_EQ(Time::Scale(), 5);
    EXPECT_EQ(click(), std::pair(std::string("x1"), 1.0f));
    EXPECT_EQ(SpeedButton::CurrentTimeScale, 1);
}

/// A picker on its own, with limits of its designer data, over the loading screen of a game that has just
/// been launched.
class ValuePickerTest : public GameTest {
protected:
    // The game is launched but not started on a save, as the picker needs nothing from a running
    // game.
    ValuePickerTest() {
        Launch();
        host.RunFrames();
    }

    // Builds a canvas with one picker and appends the given fields to its data, so they must be
    // written as "name: value" pairs separated by commas. The high sorting order keeps the loading
    // screen from catching the taps. Each raised change is noted with the value the picker has by
    // then.
    Ref<DebugValuePicker> CreatePicker(std::string_view fields) {
        const Ref<SceneObject> canvas = CreateFrom(R"(
Canvas: {sortingOrder: 10000}
Raycaster: {}
children:
  - DebugValuePicker: {subtractButton: Minus, addButton: Plus, valueText: Value, )" +
                                                   std::string(fields) + R"(}
    children:
      - {name: Minus, Rect: {anchor: Left, size: 200}, Image: {takesPointer: true}, ButtonUI: {}}
      - {name: Plus, Rect: {anchor: Right, size: 200}, Image: {takesPointer: true}, ButtonUI: {}}
      - {name: Value, Rect: {size: 200}, Label: {size: 30}})");
        host.RunFrames();
        const Ref<DebugValuePicker> picker = canvas->FindInChildren<DebugValuePicker>();
        picker->ValueChanged.Add(Forever, [picker] { Note(Format("{0}", picker->Value())); });
        return picker;
    }

    static std::string Shown(const DebugValuePicker& picker) {
        return picker.Object().FindInChildren<Label>()->Text();
    }

    // Any sign other than '+' taps Minus.
    void Step(DebugValuePicker& picker, char sign) {
        host.Tap(Named(picker.Object(), sign == '+' ? "Plus" : "Minus"));
    }
};

TEST_F(ValuePickerTest, StepsStayAtZeroAndWithinTheLimitsAndOnlyRealChangesAreRaised) {
    struct Case {
        std::string_view fields;
        std::vector<char> steps;
        std::vector<std::string> raised;
        std::string shown;
    };
    // A step that hits a limit leaves the value alone and raises nothing. With 1 and the steps - -
    // + + the values are 0, 0, 1 and 2, so three changes are noted for four taps.
    for (const Case& each : std::initializer_list<Case>{
             {"value: 1", {'-', '-', '+', '+'}, {"0", "1", "2"}, "2"},
             {"value: 3, minValue: 2", {'-', '-', '+'}, {"2", "3"}, "3"},
             // A minimum below 0 still leaves 0 the floor.
             {"value: 0, minValue: -5", {'-'}, {}, "0"},
             {"value: 3, maxValue: 4", {'+', '+', '-'}, {"4", "3"}, "3"},
             // A value above its maximum is brought down by the next step up.
             {"value: 9, maxValue: 4", {'+', '+'}, {"4"}, "4"},
         }) {
        const Ref<DebugValuePicker> picker = CreatePicker(each.fields);
        for (const char sign : each.steps) Step(*picker, sign);
        EXPECT_EQ(TakeNotes(), each.raised) << each.fields;
        EXPECT_EQ(Shown(*picker), each.shown) << each.fields;
        // The parent is the canvas of this case. Left in place, it would lie on the same spot and
        // in the same order as the next one and could catch its taps.
        picker->Object().Parent()->Destroy();
        host.RunFrames();
    }
}

TEST_F(ValuePickerTest, ASetValueIsShownWithoutBeingRaised) {
    const Ref<DebugValuePicker> picker = CreatePicker("value: 0");
    // Sets value and label together but raises no event. The step afterwards leads to 43, so
    // counting goes on from the set value and events still work.
    picker->SetValue(42);
    EXPECT_EQ(Shown(*picker), "42");
    EXPECT_EQ(picker->Value(), 42);
    EXPECT_THAT(TakeNotes(), IsEmpty());
    Step(*picker, '+');
    EXPECT_THAT(TakeNotes(), ElementsAre("43"));
}

}  // namespace

}  // namespace Tests
