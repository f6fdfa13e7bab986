/*
 * Runs the stage chests popup, the lobby's alert dots and clear badge, and the enemies popup
 * against a small world of the tests' own. The fixture writes layouts and configs, starts the game
 * from a save built as JSON, and notes two events: a chest opened and a stage selected. Tests tap
 * through a host as a player would, then compare short values read from the scene, the stored save
 * and the notes. Layout, helpers and tests are tied by object names such as Just, Dot and Chosen.
 * A separate fixture without the game covers two spinners.
 */
#include "GameAssets/Scripts/Economy/ECurrencyType.h"
#include "GameAssets/Scripts/Enemies/EnemyContentUI.h"
#include "GameAssets/Scripts/GameController.h"
#include "GameAssets/Scripts/Rewards/RewardContents/CurrencyRewardContentUI.h"
#include "GameAssets/Scripts/StagesChests/StagesChestsManager.h"
#include "GameAssets/Scripts/UI/Screens/EnemiesInfoPopupUI.h"
#include "GameAssets/Scripts/UI/Screens/LobbyScreenUI.h"
#include "GameAssets/Scripts/UI/Screens/RewardsPopupUI.h"
#include "GameAssets/Scripts/UI/StagesChestPopUp/StagesChestsPopUpUI.h"
#include "GameAssets/Scripts/UI/UIController.h"
#include "Tests/Support/GameTest.h"

namespace Tests {

namespace {

using testing::Not;

/// A stage won at a share of the hero's health.
struct Win {
    int stage = 0;
    // A share from 0 to 1, where 1 is a perfect clear.
    float health = 1;
};

// Builds the JSON array of win records that OpenLobby puts into the save. The separator is empty
// while the list is empty, so the first record gets no comma; with no wins the result is "[]".
std::string Wins(const std::vector<Win>& wins) {
    std::string list;
    for (const Win& win : wins)
        list += Format(R"({0}{"LevelNumber":{1},"HeroHealth":{2}})", list.empty() ? "" : ",", win.stage,
                       win.health);
    return "[" + list + "]";
}

/// What the save holds of one mode: the count of stages won, the records of the wins, and those of the
/// chests.
struct Mode {
    // Kept apart from the records below, so a test can count a stage as won and leave out its
    // record.
    int completed = 0;
    std::vector<Win> wins;
    // Raw JSON, put into the save as it stands. It must be an array even when empty, or the save
    // would not parse.
    std::string_view chests = "[]";
};

/// A lobby of nothing but the chests button, the mode switch and the clear badge, and popups of the test's
/// own over stage chests of its own: stages 1 to 4 of the normal mode have chests, and the elite mode's
/// stage 1 has one chest of 7 gems.
class StagesChestsViewTest : public GameTest {
protected:
    // Runs before the test's body and so before the game starts. The layouts carry only the parts
    // the tests touch, which keeps the tests independent of the real screens' look.
    StagesChestsViewTest() {
        Write("Button", "{Rect: {size: [fill, 100]}, Image: {takesPointer: true}, ButtonUI: {}}");
        // On and Off are the tab's two states. Dot is inactive from the start, so it can be lit
        // only by the game.
        Write("Tab", R"(
use: Button
ModeButton: {button: ., activeState: On, inactiveState: Off}
AlertDotUI: {alertPoint: Dot}
children: [{name: On}, {name: Off}, {name: Dot, active: false}])");
        // Paths such as "Modes/Elite" and "Badge" in the tests follow this tree. A "." as a value
        // refers to the object that carries the component, so the chests button is its own alert
        // object.
        Write("Screens/LobbyScreenUI", R"(
use: Templates/UI/Screen
LobbyScreenUI: {pageButtons: [], settingsButton: Settings}
children:
  - {name: Settings, use: Button, Rect: {anchor: TopRight, size: 100}}
  - name: Chests
    use: Button
    Rect: {anchor: BottomLeft, size: 120}
    StagesChestsButton: {stagesChestsButton: ., alertPrefab: .}
    AlertDotUI: {alertPoint: Dot}
    children: [{name: Dot, active: false}]
  - name: Modes
    Rect: {anchor: Top, size: [400, 100]}
    HorizontalLayout: {}
    ModeSwitcher: {normalMode: Normal, eliteMode: Elite}
    ModeGroupAlerts_BattlePage: {normalModeButtonAlertPrefab: Normal, eliteModeButtonAlertPrefab: Elite}
    children: [{name: Normal, use: Tab, Rect: {size: [fill, 100]}}, {name: Elite, use: Tab, Rect: {size: [fill, 100]}}]
  - name: Badge
    ClearHPStatusUI: {clearAtHPPanel: ClearAt, perfectClearPanel: Perfect, clearAtHPText: ClearAt/Text}
    children: [{name: ClearAt, children: [{name: Text, Label: {}}]}, {name: Perfect}])");

        // Opened and Closed, and Ready and Glow, are the pairs that Chests compares. Away is the
        // hint's closing area: margins of -3000 stretch it far beyond the bubble, and leaving the
        // layout keeps it from changing the bubble's fit.
        Write("Chest", R"(
Rect: {size: [150, 150]}
Image: {takesPointer: true}
ButtonUI: {}
StageChestUI: {chestButton: ., chestIcon_Closed: Closed, chestIcon_Opened: Opened, highlightIcon: Ready, vfx: Glow,
               chestRewardPanel: Hint}
children:
  - {name: Closed, Image: {}}
  - {name: Opened, Image: {}}
  - {name: Ready, Image: {}}
  - {name: Glow}
  - name: Hint
    active: false
    Rect: {anchor: Bottom, pivot: Bottom, size: [fit, fit], margins: [0, 0, 0, 150]}
    VerticalLayout: {}
    ChestRewardPanelUI: {backRect: ., content: Cells, closePanelBackground: Away}
    children:
      - {name: Away, Rect: {margins: -3000}, LayoutElement: {ignoresLayout: true}, Image: {takesPointer: true},
         ButtonUI: {}}
      - {name: Cells, Rect: {size: [fit, 100]}, HorizontalLayout: {}})");
        // The chosen mark and both clear labels start inactive, so a test that finds one active
        // knows the row turned it on. Each chest adds its chestType to the common Chest layout.
        Write("Row", R"(
Rect: {size: [fill, 260]}
Image: {takesPointer: true}
ButtonUI: {}
StageContainerChestsUI: {containerButton: ., infoButton: Info, titleText: Title, justChest: Just, halfHealthChest: Half,
                         fullHealthChest: Full, highlightImage: Chosen, clearAtHPPanel: ClearAt,
                         clearAtHPText: ClearAt/Text, perfectlyClearPanel: Perfect, levelPlanetIconRotator: Planet}
children:
  - {name: Chosen, active: false}
  - {name: Title, Rect: {anchor: TopLeft, size: [300, 60]}, Label: {}}
  - {name: ClearAt, active: false, children: [{name: Text, Label: {}}]}
  - {name: Perfect, active: false}
  - {name: Planet, Rect: {anchor: Left, size: 80}, Image: {}, LevelPlanetIconController: {levelPlanetImage: .}}
  - {name: Info, Rect: {anchor: TopRight, size: 80}, Image: {takesPointer: true}, ButtonUI: {}}
  - name: Chests
    Rect: {anchor: Bottom, size: [fit, 160]}
    HorizontalLayout: {spacing: 40}
    children:
      - {name: Just, use: Chest, StageChestUI: {chestType: JustChest}}
      - {name: Half, use: Chest, StageChestUI: {chestType: HalfHealthChest}}
      - {name: Full, use: Chest, StageChestUI: {chestType: FullHealthChest}})");
        // Row is the layout spawned once per stage into List/Content. Three rows need 3 * 260 + 2
        // * 10 = 800 against a list height of 600, which the scrolling test depends on.
        Write("Screens/StagesChestsPopUpUI", R"(
use: Templates/UI/Popup
StagesChestsPopUpUI: {closeButton: Close, goToStageButton: Go, stageChestsContainer: Row, content: List/Content,
                      scrollRect: List, goToStageButtonText: Go/Caption}
set:
  Body:
    children:
      - {name: List, use: Templates/UI/ScrollList, Rect: {size: [fill, 600]},
         set: {Content: {VerticalLayout: {spacing: 10}}}}
      - {name: Go, use: Button, children: [{name: Caption, Label: {text: Authored}}]})");

        // The label's name, Amount, is the one that Cells asks for.
        Write("Cell",
              "{Rect: {size: 100}, CurrencyRewardContentUI: {valueText: Amount}, children: [{name: Amount, "
              "Label: {}}]}");
        // Without a pair for a currency here, its rewards would have no cell of this kind to be
        // read from.
        Write("Configs/RewardContents", R"(
rewardsPairs:
  - {rewardType: Currency, currency: Soft, rewardContentUI: Cell}
  - {rewardType: Currency, currency: Hard, rewardContentUI: Cell})");
        Write("Screens/RewardsPopupUI", R"(
use: Templates/UI/Popup
RewardsPopupUI: {closeButton: Close, scrollRect: List}
set: {Body: {children: [{name: List, use: Templates/UI/ScrollList, Rect: {size: [fill, 200]},
                         set: {Content: {HorizontalLayout: {}}}}]}})");

        // The amounts are chosen to be told apart: 10 and 2, 20, and 5 for stage 1, and 7 for the
        // elite chest. There is no stage 5, which lets a test win everything and have no next row.
        Write("Parameters/StagesChestsParameters", R"(
normalStageChests:
  - {StageNumber: 1, JustChest: [{Currency: Soft, Amount: 10}, {Currency: Hard, Amount: 2}],
     HalfHealthChest: [{Currency: Soft, Amount: 20}], FullHealthChest: [{Currency: Hard, Amount: 5}]}
  - {StageNumber: 2, JustChest: [{Currency: Soft, Amount: 1}], HalfHealthChest: [{Currency: Soft, Amount: 2}],
     FullHealthChest: [{Currency: Soft, Amount: 3}]}
  - {StageNumber: 3, JustChest: [{Currency: Soft, Amount: 3}]}
  - {StageNumber: 4, JustChest: [{Currency: Soft, Amount: 4}]}
eliteStageChests:
  - {StageNumber: 1, JustChest: [{Currency: Hard, Amount: 7}]})");

        // Tests read this note to tell a grant from a mere hint, and to see that several chests
        // opened together raise one event.
        EventBus::StageChestOpened.Add(Forever, [] { Note("chest opened"); });
    }

    // Brings the game to a shown lobby with the given progress. By default elite mode is empty: no
    // wins, no records and no chests opened.
    void OpenLobby(const Mode& normal, const Mode& elite = {}) {
        // Placeholders 0 and 1 are the counts of won stages, 2 and 3 the win records, 4 and 5 the
        // chest records, normal before elite in each pair.
        Start(Format(R"({"isFirstLevelCompleted":true,"completedLevels":{0},"completedEliteLevels":{1},
                         "levelsData":{"completedNormalLevelsDatas":{2},"completedEliteLevelsDatas":{3}},
                         "stagesChestsData":{"normalStageChestsDatas":{4},"eliteStageChestsDatas":{5}}})",
                     normal.completed, elite.completed, Wins(normal.wins), Wins(elite.wins), normal.chests,
                     elite.chests));
        // The screen is looked up anew on each try, and may be missing at first, so the null check
        // comes before IsShown.
        RunUntil([] { return Lobby() && Lobby()->IsShown(); });
        // The listener comes after the wait, so selections made during loading are not among the
        // notes.
        Game().LevelSelected.Add(Forever, [] { Note(Format("selected {0}", Game().SelectedLevelNumber())); });
    }

    /// The popup that the chests button opens, once it has popped in and chosen its row.
    Ref<StagesChestsPopUpUI> Open() {
        // The lobby must be shown and uncovered, as the popup is opened by a real tap and not by a
        // call.
        host.Tap(Named(Lobby()->Object(), "Chests"));
        host.Wait(1);
        const Ref<StagesChestsPopUpUI> popup = Screens().GetScreen<StagesChestsPopUpUI>();
        // EXPECT and not ASSERT, as ASSERT works only in functions that return void. A failed
        // check therefore still returns the reference.
        EXPECT_TRUE(popup && popup->IsShown());
        return popup;
    }

    // These accessors dereference the globals without a check, so they may be used only once the
    // game has started.
    static UIController& Screens() { return *Global::UIController(); }
    static GameController& Game() { return *Global::GameController(); }
    static Ref<LobbyScreenUI> Lobby() { return Screens().GetScreen<LobbyScreenUI>(); }

    // The path starts at the row, as in "Just/Opened" for the open icon of its first chest.
    static bool IsActive(const Ref<StageContainerChestsUI>& row, std::string_view path) {
        return Named(row->Object(), path).IsActive();
    }

    // The object at the path must itself carry the Label; one further down is reached by a longer
    // path, such as "ClearAt/Text".
    static std::string TextOf(SceneObject& root, std::string_view path) {
        return Named(root, path).Find<Label>()->Text();
    }

    /// The stages of the rows, in order.
    static std::vector<int> Stages(const Ref<StagesChestsPopUpUI>& popup) {
        // Reads each row's data and not its title, so the numbers do not depend on the mode or the
        // wording.
        std::vector<int> stages;
        for (const Ref<StageContainerChestsUI>& row : popup->SpawnedContainers())
            stages.push_back(row->data().StageNumber);
        return stages;
    }

    /// Which of a row's chests are closed, ready or open: "-" closed and not ready, "R" ready, "O" open.
    static std::string Chests(const Ref<StageContainerChestsUI>& row) {
        // One letter per chest, from the easiest to the hardest: "O--" means that the first is
        // open and the others are out of reach.
        std::string looks;
        for (const std::string_view chest : {"Just", "Half", "Full"}) {
            const bool isOpen = IsActive(row, Format("{0}/Opened", chest));
            // Opened and Closed must differ, so a chest that shows both icons, or none, fails here
            // before its letter is used.
            EXPECT_NE(isOpen, IsActive(row, Format("{0}/Closed", chest))) << chest;
            const bool isReady = IsActive(row, Format("{0}/Ready", chest));
            EXPECT_EQ(isReady, IsActive(row, Format("{0}/Glow", chest))) << chest;
            // Open is tested first, so an open chest gives "O" whatever its highlight shows.
            looks += isOpen ? 'O' : isReady ? 'R' : '-';
        }
        return looks;
    }

    /// The amounts of the reward cells below an object, in order.
    static std::vector<std::string> Cells(SceneObject& list) {
        // Keeps the order in which the cells are found, so callers can compare with ElementsAre:
        // the first chest of stage 1 gives "10", "2".
        std::vector<std::string> amounts;
        for (const Ref<CurrencyRewardContentUI>& cell : list.FindAllInChildren<CurrencyRewardContentUI>())
            amounts.push_back(TextOf(cell->Object(), "Amount"));
        return amounts;
    }

    // Appends "/Dot" to the path, so "Modes/Elite" is read from Modes/Elite/Dot in the lobby.
    static bool IsDotLit(std::string_view path) {
        return Named(Lobby()->Object(), Format("{0}/Dot", path)).IsActive();
    }
};

TEST_F(StagesChestsViewTest, WithNothingClearedTheNextStageShowsItsChestsClosedAndTheirContentsOnATap) {
    // With zero stages won, stage 1 is the next stage. It gets a row but no grade, and none of its
    // chests can be opened.
    OpenLobby({});
    const Ref<StagesChestsPopUpUI> popup = Open();
    ASSERT_THAT(Stages(popup), ElementsAre(1));
    const Ref<StageContainerChestsUI> row = popup->SpawnedContainers()[0];
    EXPECT_EQ(TextOf(row->Object(), "Title"), "Normal Stage 1");
    EXPECT_EQ(Chests(row), "---");
    EXPECT_FALSE(IsActive(row, "ClearAt") || IsActive(row, "Perfect"));
    EXPECT_EQ(TextOf(popup->Object(), "Go/Caption"), "Go To Stage 1");
    EXPECT_THAT(Stored(), Not(HasSubstr(R"("StageNumber":1)"))) << "the preview is not saved";

    SceneObject& hint = Named(row->Object(), "Just/Hint");
    host.Tap(Named(row->Object(), "Just"));
    host.Wait(0.5);
    EXPECT_TRUE(hint.IsActive());
    // The hint lists the first chest's contents, yet the Hard amount stays 0 and no event is
    // noted: looking is not taking.
    EXPECT_THAT(Cells(hint), ElementsAre("10", "2"));
    EXPECT_EQ(GetAmount(ECurrencyType::Hard), 0);
    EXPECT_EQ(Chests(row), "---");
    EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(StagesChestsViewTest, EachClearedStageWithChestsHasARowWhoseChestsFollowItsGrade) {
    // The shares cover three grades: just short of full, low and full. The chest records name only
    // stage 2, so the others have to be made from the wins.
    OpenLobby({3, {{1, 0.999f}, {2, 0.3f}, {3, 1}}, R"([{"StageNumber":2,"JustChestOpened":true}])"});
    const Ref<StagesChestsPopUpUI> popup = Open();
    ASSERT_THAT(Stages(popup), ElementsAre(1, 2, 3, 4));
    const auto& rows = popup->SpawnedContainers();

    // 0.999 is below 1, so the full health chest stays closed, and the label reads 99% because the
    // fraction is dropped.
    EXPECT_EQ(Chests(rows[0]), "RR-");
    EXPECT_EQ(TextOf(rows[0]->Object(), "ClearAt/Text"), "Clear at 99% HP");
    EXPECT_TRUE(IsActive(rows[0], "ClearAt") && !IsActive(rows[0], "Perfect"));
    // A win at 30% reaches the first chest only, and the save says that it was opened.
    EXPECT_EQ(Chests(rows[1]), "O--");
    EXPECT_EQ(TextOf(rows[1]->Object(), "ClearAt/Text"), "Clear at 30% HP");
    // Stage 3 has rewards for its first chest alone, but all three look ready, since readiness
    // comes from the health and not from the contents.
    EXPECT_EQ(Chests(rows[2]), "RRR");
    EXPECT_TRUE(!IsActive(rows[2], "ClearAt") && IsActive(rows[2], "Perfect"));
    // Stage 4 is not won yet. Its row is there because it comes next and has chests.
    EXPECT_EQ(Chests(rows[3]), "---");
    EXPECT_FALSE(IsActive(rows[3], "ClearAt") || IsActive(rows[3], "Perfect"));

    // The cleared stages now have records; the preview has none.
    EXPECT_THAT(Stored(), AllOf(HasSubstr(R"("StageNumber":3)"), Not(HasSubstr(R"("StageNumber":4)"))));

    // A chest that is not ready only shows what it holds.
    SceneObject& hint = Named(rows[0]->Object(), "Full/Hint");
    host.Tap(Named(rows[0]->Object(), "Full"));
    host.Wait(0.5);
    EXPECT_THAT(Cells(hint), ElementsAre("5"));
    EXPECT_EQ(Chests(rows[0]), "RR-");
}

TEST_F(StagesChestsViewTest, AReadyChestOpensEveryReadyChestOfItsRowInOneGrant) {
    // At 60% the first two chests are earned and the third is not, so the row offers two to open
    // and one that must stay shut.
    OpenLobby({1, {{1, 0.6f}}, R"([{"StageNumber":1}])"});
    EXPECT_TRUE(IsDotLit("Chests"));
    const Ref<StagesChestsPopUpUI> popup = Open();
    const Ref<StageContainerChestsUI> row = popup->SpawnedContainers().at(0);
    ASSERT_EQ(Chests(row), "RR-");

    // Taps the second chest, to show that the one before it is opened along with it.
    host.Tap(Named(row->Object(), "Half"));
    host.Wait(0.5);
    EXPECT_EQ(Chests(row), "OO-");
    EXPECT_THAT(TakeNotes(), ElementsAre("chest opened"));
    // Only the first chest holds Hard, and it was not the one tapped, so the 2 proves that its
    // contents were granted too.
    EXPECT_EQ(GetAmount(ECurrencyType::Hard), 2);
    const Ref<RewardsPopupUI> rewards = Screens().GetScreen<RewardsPopupUI>();
    ASSERT_TRUE(rewards);
    EXPECT_THAT(Cells(rewards->Object()), ElementsAre("30", "2")) << "the two chests' coins are merged";
    EXPECT_THAT(Stored(), HasSubstr(R"({"StageNumber":1,"JustChestOpened":true,"HalfHealthChestOpened":true,)"
                                    R"("FullHealthChestOpened":false})"));
    // The third chest is still closed but not earned, so it does not keep the dot lit.
    EXPECT_FALSE(IsDotLit("Chests"));

    // Open, it shows what it held and gives nothing more.
    host.Tap(Named(rewards->Object(), "Close"));
    host.Wait(0.5);
    // Taken after the grant of 30, as the baseline for the tap on the open chest. The hint must
    // list the contents again without the amount growing.
    const int soft = GetAmount(ECurrencyType::Soft);
    SceneObject& hint = Named(row->Object(), "Just/Hint");
    host.Tap(Named(row->Object(), "Just"));
    host.Wait(0.5);
    EXPECT_THAT(Cells(hint), ElementsAre("10", "2"));
    EXPECT_EQ(GetAmount(ECurrencyType::Soft), soft);
    EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(StagesChestsViewTest, OneHintIsOpenAtATimeAboveTheRowsAndATapAnywhereClosesIt) {
    // At 20% neither the half health chest nor the full health chest is ready, so taps on them
    // show hints and open nothing.
    OpenLobby({2, {{1, 0.2f}, {2, 0.2f}}});
    const Ref<StagesChestsPopUpUI> popup = Open();
    const auto& rows = popup->SpawnedContainers();
    // References are taken up front, because an open hint moves out of its chest and cannot be
    // found by this path until it closes.
    SceneObject& first = Named(rows[0]->Object(), "Full/Hint");
    SceneObject& second = Named(rows[1]->Object(), "Half/Hint");

    host.Tap(Named(rows[0]->Object(), "Full"));
    host.Wait(0.5);
    // The hint becomes a child of the popup itself, so rows drawn later cannot cover it.
    EXPECT_EQ(first.Parent(), &popup->Object()) << "lifted above the rows";
    // Kept to check that a second opening, after the hint has gone to the popup and back, puts it
    // at the same place.
    const Vec2 shown = host.PointOf(first).value();
    EXPECT_GT(shown.y, host.PointOf(Named(rows[0]->Object(), "Full")).value().y);

    // The bubble covers the popup: the tap on the go button only closes it.
    host.Tap(host.PointOf(Named(popup->Object(), "Go")).value());
    host.Wait(0.5);
    EXPECT_FALSE(first.IsActive());
    // Closing gives the hint back to its chest. If it stayed with the popup, the lookup by path
    // would fail the next time.
    EXPECT_EQ(first.Parent(), &Named(rows[0]->Object(), "Full"));
    EXPECT_THAT(TakeNotes(), IsEmpty());
    EXPECT_TRUE(popup->IsShown());

    // Back in its row it stands where it stood.
    host.Tap(Named(rows[0]->Object(), "Full"));
    host.Wait(0.5);
    EXPECT_NEAR(host.PointOf(first)->x, shown.x, 0.5f);
    EXPECT_NEAR(host.PointOf(first)->y, shown.y, 0.5f);
    // Called directly, since a tap would be caught by the background of the hint that is open.
    // Showing the second must close the first without any tap.
    second.Find<ChestRewardPanelUI>()->Show({Reward{.Currency = ECurrencyType::Soft, .Amount = 1}});
    host.Wait(0.5);
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(second.IsActive());
}

TEST_F(StagesChestsViewTest, TheGoButtonSelectsTheChosenRowsStage) {
    // All stages with chests are won, so there is no preview row and the count stays at four.
    OpenLobby({4, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}});
    const Ref<StagesChestsPopUpUI> popup = Open();
    const auto& rows = popup->SpawnedContainers();
    ASSERT_THAT(Stages(popup), ElementsAre(1, 2, 3, 4));
    EXPECT_TRUE(IsActive(rows[3], "Chosen")) << "stage 5 has no chests, so the last row is chosen";
    EXPECT_EQ(TextOf(popup->Object(), "Go/Caption"), "Go To Stage 4");

    // The tap on the title reaches the row's own button. It moves the mark and the caption but
    // leaves the game's selection alone, as the empty notes show.
    host.Tap(Named(rows[0]->Object(), "Title"));
    EXPECT_TRUE(IsActive(rows[0], "Chosen") && !IsActive(rows[3], "Chosen"));
    EXPECT_EQ(TextOf(popup->Object(), "Go/Caption"), "Go To Stage 1");
    EXPECT_THAT(TakeNotes(), IsEmpty());

    host.Tap(Named(popup->Object(), "Go"));
    // Checked before the wait: the stage is selected at once, and only the closing takes time.
    EXPECT_THAT(TakeNotes(), ElementsAre("selected 1"));
    host.Wait(0.5);
    // The reference was not reset here; it tests false because the popup is gone.
    EXPECT_FALSE(popup);
}

TEST_F(StagesChestsViewTest, WithNoRowChosenTheGoButtonSelectsNothing) {
    OpenLobby({});
    // Selects a stage that has no row, as only stage 1 is next and nothing is won. This leaves the
    // popup without a chosen row.
    Game().SelectLevel(2);
    // Empties the notes, which by now hold "selected 2" from the line above.
    TakeNotes();
    const Ref<StagesChestsPopUpUI> popup = Open();
    ASSERT_THAT(Stages(popup), ElementsAre(1));
    EXPECT_FALSE(IsActive(popup->SpawnedContainers()[0], "Chosen"));
    // No row was chosen, so the layout's own text remains.
    EXPECT_EQ(TextOf(popup->Object(), "Go/Caption"), "Authored");

    host.Tap(Named(popup->Object(), "Go"));
    host.Wait(0.5);
    EXPECT_FALSE(popup);
    // The go button closes the popup as usual, but stage 2 stays selected and no selection is
    // noted.
    EXPECT_EQ(Game().SelectedLevelNumber(), 2);
    EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(StagesChestsViewTest, TheChosenRowIsScrolledIntoView) {
    OpenLobby({3, {{1, 1}, {2, 1}, {3, 1}}});
    // Picks the third row, which starts 2 * 270 = 540 down and ends at 800, so it does not fit
    // into a list of 600 without scrolling.
    Game().SelectLevel(3);
    const Ref<StagesChestsPopUpUI> popup = Open();
    ASSERT_THAT(Stages(popup), ElementsAre(1, 2, 3, 4));
    // Both areas are in world space, so they can be compared although the row lies inside the
    // moving content.
    const Area viewport = Named(popup->Object(), "List").Find<Rect>()->WorldArea();
    const Area row = popup->SpawnedContainers()[2]->Object().Find<Rect>()->WorldArea();
    EXPECT_TRUE(IsActive(popup->SpawnedContainers()[2], "Chosen"));
    EXPECT_GE(row.min.y, viewport.min.y);
    EXPECT_LE(row.max.y, viewport.max.y);
}

TEST_F(StagesChestsViewTest, TheChestsDotFollowsThePresentModeAndTheModeTabsPointToTheOther) {
    // The two modes are given opposite states: normal has all three chests open, elite has one
    // that is earned and unopened.
    OpenLobby(
        {1,
         {{1, 1}},
         R"([{"StageNumber":1,"JustChestOpened":true,"HalfHealthChestOpened":true,"FullHealthChestOpened":true}])"},
        {1, {{1, 0.3f}}, R"([{"StageNumber":1}])"});
    EXPECT_FALSE(IsDotLit("Chests"));
    EXPECT_FALSE(IsDotLit("Modes/Normal"));
    EXPECT_TRUE(IsDotLit("Modes/Elite"));

    // After the switch the chest is one of the present mode, so its alert moves from the elite tab
    // to the chests button. The normal tab stays dark, having nothing to open.
    host.Tap(Named(Lobby()->Object(), "Modes/Elite"));
    EXPECT_TRUE(IsDotLit("Chests"));
    EXPECT_FALSE(IsDotLit("Modes/Normal") || IsDotLit("Modes/Elite"));

    const Ref<StagesChestsPopUpUI> popup = Open();
    const Ref<StageContainerChestsUI> row = popup->SpawnedContainers().at(0);
    EXPECT_EQ(TextOf(row->Object(), "Title"), "Elite Stage 1");
    // The chest is worth 7 Hard. Amount and dot are read with no wait, so both must change within
    // the tap.
    host.Tap(Named(row->Object(), "Just"));
    EXPECT_EQ(GetAmount(ECurrencyType::Hard), 7);
    EXPECT_FALSE(IsDotLit("Chests"));
}

TEST_F(StagesChestsViewTest, TheClearBadgeShowsHowTheSelectedStageWasCleared) {
    // Stage 3 is within the count of won stages but has no win record, which is the case that the
    // last check is about.
    OpenLobby({3, {{1, 0.999f}, {2, 1}}});
    struct Case {
        int stage;
        bool isClearAt;
        bool isPerfect;
        std::string text;
    };
    // The four cases are a near miss, a recorded perfect win, a win without a record, and a stage
    // not won. The text matters only for the first, as it is read only when the label is active.
    for (const Case& expected : {Case{1, true, false, "Clear at 99% HP"}, Case{2, false, true, ""},
                                 Case{3, false, true, ""}, Case{4, false, false, ""}}) {
        // The badge must follow the selection while the lobby stays open, so it is read right
        // after each change.
        Game().SelectLevel(expected.stage);
        SceneObject& badge = Named(Lobby()->Object(), "Badge");
        EXPECT_EQ(Named(badge, "ClearAt").IsActive(), expected.isClearAt) << expected.stage;
        EXPECT_EQ(Named(badge, "Perfect").IsActive(), expected.isPerfect) << expected.stage;
        if (expected.isClearAt) {
            EXPECT_EQ(TextOf(badge, "ClearAt/Text"), expected.text);
        }
    }
    EXPECT_THAT(Stored(), HasSubstr(R"({"LevelNumber":3,"HeroHealth":1})"))
        << "a won stage without a record gets one";
}

TEST_F(StagesChestsViewTest, TheEnemiesPopupNamesTheStageOfItsCaller) {
    // These two layouts are needed by this test alone. They are written before OpenLobby, like
    // those of the constructor. "Foes of {0}" is a wording of the test's own, so a match proves
    // that the format comes from the layout.
    Write("Screens/EnemiesInfoPopupUI", R"(
use: Templates/UI/Popup
EnemiesInfoPopupUI: {closeButtons: [Close], titleText: Title, titleTextFormat: "Foes of {0}", enemiesPanel: Enemies}
set:
  Body:
    children:
      - name: Enemies
        Rect: {size: [fill, 200]}
        HorizontalLayout: {}
        EnemiesInfoPanel: {enemies: [A, B]}
        children: [{name: A, use: Foe}, {name: B, use: Foe}])");
    Write("Foe", R"(
Rect: {size: 150}
Image: {takesPointer: true}
ButtonUI: {}
EnemyContentUI: {button: ., icon: Icon, titleText: Title, hint: Hint, hintText: Hint/Text, normalState: Normal,
                 inactiveState: Inactive}
children:
  - {name: Normal, children: [{name: Icon, Image: {}}, {name: Title, Label: {}}]}
  - {name: Inactive}
  - {name: Hint, active: false, children: [{name: Text, Label: {}}]})");
    OpenLobby({2, {{1, 1}, {2, 1}}});
    // Selected stage and tapped row are made to differ, 1 against 2. With the same number the test
    // could not tell them apart.
    Game().SelectLevel(1);
    const Ref<StagesChestsPopUpUI> chests = Open();
    host.Tap(Named(chests->SpawnedContainers().at(1)->Object(), "Info"));
    host.Wait(0.5);
    Ref<EnemiesInfoPopupUI> popup = Screens().GetScreen<EnemiesInfoPopupUI>();
    ASSERT_TRUE(popup && popup->IsShown());
    EXPECT_EQ(TextOf(popup->Object(), "Title"), "Foes of 2");
    const auto& kinds = GameController::GetExactLevelConfig(2, false)->Enemies().Enemies;
    // The expected names come from the level's config, so they need no change here when the
    // enemies do.
    ASSERT_GE(kinds.size(), 2);
    EXPECT_EQ(TextOf(popup->Object(), "A/Normal/Title"), kinds[0].Enemy->Title());
    EXPECT_EQ(TextOf(popup->Object(), "B/Normal/Title"), kinds[1].Enemy->Title());

    popup->Hide();
    host.Wait(0.5);
    // Opened without a caller's stage, the popup falls back to the selected one. The 2 shown
    // before must not linger.
    popup = Screens().ShowScreen<EnemiesInfoPopupUI>();
    EXPECT_EQ(TextOf(popup->Object(), "Title"), "Foes of 1") << "without a stage it shows the selected one";
}

/// The two spinners, in game time.
class SpinnerTest : public EngineTest {};

// Needs only the engine: two bare objects are made from text, with no save, lobby or fixture
// layouts.
TEST_F(SpinnerTest, TheRowsSpinnerTurnsAnticlockwiseAndThePlanetClockwiseInGameTime) {
    // The speed is given in degrees a second, and a positive one turns anticlockwise. The planet
    // below sets no speed and turns by its default.
    const Ref<SceneObject> rays = CreateFrom("RotateUI: {rotationSpeed: 30}");
    const Ref<SceneObject> planet =
        CreateFrom("{Rect: {}, Image: {}, LevelPlanetIconController: {levelPlanetImage: .}}");
    RunFor(3);
    // The tolerance of 0.05 allows almost 3 degrees, about a tenth of a second of turning, so
    // frame steps do not upset the check.
    EXPECT_THAT(rays->GetTransform().Right(), IsNear({0, 1, 0}, 0.05f));
    EXPECT_THAT(planet->GetTransform().Right(), IsNear({0, -1, 0}, 0.05f)) << "a quarter turn in 3 s";

    // Stops game time while the engine still runs a second. Both vectors must stay as they were.
    Time::SetScale(0);
    RunFor(1);
    EXPECT_THAT(rays->GetTransform().Right(), IsNear({0, 1, 0}, 0.05f));
    EXPECT_THAT(planet->GetTransform().Right(), IsNear({0, -1, 0}, 0.05f));
    // The scale must be back at 1 before the next run, or the spinners would not move again.
    Time::SetScale(1);
    // 9 seconds add 270 degrees to the 90 before the pause, which closes the circle. Had the
    // paused second counted, both would be 30 degrees past it.
    RunFor(9);
    EXPECT_THAT(rays->GetTransform().Right(), IsNear({1, 0, 0}, 0.05f));
    EXPECT_THAT(planet->GetTransform().Right(), IsNear({1, 0, 0}, 0.05f)) << "one turn in 12 s, and on again";
}

}  // namespace

}  // namespace Tests
