/*
 * Builds the small world that the stage chests tests run in, and the helpers that read it. The
 * constructor writes layouts and configs under the names the game loads them by, then OpenLobby
 * starts the game from a save composed as JSON and waits for the lobby. Open taps through to the
 * popup, and Stages, Chests and Cells reduce its rows and rewards to plain values. The helpers
 * find objects by the names given in these layouts, so a name changed here must be changed in the
 * helpers and tests too.
 */
#include "Tests/Game/UI/StagesChestsViewTest.h"

#include "GameAssets/Scripts/Rewards/RewardContents/CurrencyRewardContentUI.h"

namespace Tests {

namespace {

// Joins the wins into a JSON array, with a comma before each but the first. No wins give "[]", and
// {1, 0.5f} with {2, 0.25f} give
// [{"LevelNumber":1,"HeroHealth":0.5},{"LevelNumber":2,"HeroHealth":0.25}]. Only numbered braces
// are placeholders, so those of the JSON stay.
std::string Wins(const std::vector<StageWin>& wins) {
    std::string list;
    for (const StageWin& win : wins)
        list += Format(R"({0}{"LevelNumber":{1},"HeroHealth":{2}})", list.empty() ? "" : ",", win.stage,
                       win.health);
    return "[" + list + "]";
}

}  // namespace

// Everything is written before the game starts, since OpenLobby is called from the test's body. A
// test that needs more layouts writes them ahead of OpenLobby as well.
StagesChestsViewTest::StagesChestsViewTest() {
    Write("Button", "{Rect: {size: [fill, 100]}, Image: {takesPointer: true}, ButtonUI: {}}");
    // The dot starts inactive, so a lit one means that the game lit it.
    Write("Tab", R"(
use: Button
ModeButton: {button: ., activeState: On, inactiveState: Off}
AlertDotUI: {alertPoint: Dot}
children: [{name: On}, {name: Off}, {name: Dot, active: false}])");
    // The chests button and both tabs have a child named Dot, which is what IsDotLit looks for
    // below a path. The value "." stands for the object itself.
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

    // The hint's margin of 150 equals the chest's height, so the bubble stands above the chest.
    // Its Away child reaches 3000 past each edge to catch taps outside the bubble, and ignores the
    // layout so that it does not take part in the bubble's size.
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
    // The three chests share one layout and differ in chestType alone. Their names Just, Half and
    // Full are the ones that Chests goes through.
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
    // The list is 600 high, less than three rows of 260, so a later row must be scrolled to. The
    // caption starts as "Authored" to show whether the popup has replaced it.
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

    Write("Cell",
          "{Rect: {size: 100}, CurrencyRewardContentUI: {valueText: Amount}, children: [{name: Amount, "
          "Label: {}}]}");
    // Both currencies use the same cell, whose Amount label is what Cells reads.
    Write("Configs/RewardContents", R"(
rewardsPairs:
  - {rewardType: Currency, currency: Soft, rewardContentUI: Cell}
  - {rewardType: Currency, currency: Hard, rewardContentUI: Cell})");
    Write("Screens/RewardsPopupUI", R"(
use: Templates/UI/Popup
RewardsPopupUI: {closeButton: Close, scrollRect: List}
set: {Body: {children: [{name: List, use: Templates/UI/ScrollList, Rect: {size: [fill, 200]},
                         set: {Content: {HorizontalLayout: {}}}}]}})");

    // Stages 1 and 2 list rewards for three chests, stages 3 and 4 for the first only. The amounts
    // of stage 1 tell the chests apart: 10 and 2, then 20, then 5.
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

    // Counts events rather than chests: two chests opened by one tap leave a single note.
    EventBus::StageChestOpened.Add(Forever, [] { Note("chest opened"); });
}

// Starts the game from a save with the given state of both modes and returns once the lobby is
// shown. The chest records go in as raw text, so they must form a whole JSON array; the default
// "[]" keeps the save valid.
void StagesChestsViewTest::OpenLobby(const ModeSave& normal, const ModeSave& elite) {
    Start(Format(R"({"isFirstLevelCompleted":true,"completedLevels":{0},"completedEliteLevels":{1},
                         "levelsData":{"completedNormalLevelsDatas":{2},"completedEliteLevelsDatas":{3}},
                         "stagesChestsData":{"normalStageChestsDatas":{4},"eliteStageChestsDatas":{5}}})",
                 normal.completed, elite.completed, Wins(normal.wins), Wins(elite.wins), normal.chests,
                 elite.chests));
    // The lobby may not exist in the first frames, so it is tested before it is asked whether it
    // is shown.
    RunUntil([] { return Lobby() && Lobby()->IsShown(); });
    // Added only now, so that a stage selected while the lobby was loading leaves no note.
    Game().LevelSelected.Add(Forever, [] { Note(Format("selected {0}", Game().SelectedLevelNumber())); });
}

Ref<StagesChestsPopUpUI> StagesChestsViewTest::Open() {
    host.Tap(Named(Lobby()->Object(), "Chests"));
    host.Wait(1);
    const Ref<StagesChestsPopUpUI> popup = Screens().GetScreen<StagesChestsPopUpUI>();
    // An ASSERT cannot be used here, as it returns without a value and this method returns the
    // popup.
    EXPECT_TRUE(popup && popup->IsShown());
    return popup;
}

std::vector<int> StagesChestsViewTest::Stages(const Ref<StagesChestsPopUpUI>& popup) {
    std::vector<int> stages;
    for (const Ref<StageContainerChestsUI>& row : popup->SpawnedContainers())
        stages.push_back(row->data().StageNumber);
    return stages;
}

// Gives one letter per chest in the order Just, Half, Full. A stage won at 60% with nothing opened
// gives "RR-".
std::string StagesChestsViewTest::Chests(const Ref<StageContainerChestsUI>& row) {
    std::string looks;
    for (const std::string_view chest : {"Just", "Half", "Full"}) {
        const bool isOpen = IsActive(row, Format("{0}/Opened", chest));
        // Each look has two parts that must agree: exactly one of the open and closed icons, and
        // the highlight together with the glow. A mismatch fails the test with the chest's name.
        EXPECT_NE(isOpen, IsActive(row, Format("{0}/Closed", chest))) << chest;
        const bool isReady = IsActive(row, Format("{0}/Ready", chest));
        EXPECT_EQ(isReady, IsActive(row, Format("{0}/Glow", chest))) << chest;
        looks += isOpen ? 'O' : isReady ? 'R' : '-';
    }
    return looks;
}

// Works for a chest's hint as well as for the rewards popup, since both hold the same kind of cell
// at some depth.
std::vector<std::string> StagesChestsViewTest::Cells(SceneObject& list) {
    std::vector<std::string> amounts;
    for (const Ref<CurrencyRewardContentUI>& cell : list.FindAllInChildren<CurrencyRewardContentUI>())
        amounts.push_back(TextOf(cell->Object(), "Amount"));
    return amounts;
}

}  // namespace Tests
