#include "GameAssets/Scripts/ChipSystem/ChipsManager.h"
#include "GameAssets/Scripts/UI/Pages/InventoryPage/ChipPopUpUI.h"
#include "GameAssets/Scripts/UI/Pages/InventoryPage/ChipsQuickMergeResultScreenUI.h"
#include "GameAssets/Scripts/UI/Pages/InventoryPage/ChipsQuickMergeScreenUI.h"
#include "GameAssets/Scripts/UI/Pages/InventoryPage/InStockChipsGridUI.h"
#include "GameAssets/Scripts/UI/Screens/LobbyScreenUI.h"
#include "GameAssets/Scripts/UI/UIController.h"
#include "Tests/Support/ProgressionTest.h"

namespace Tests {

namespace {

using enum Chip::RarityType;

/// The chips grid and the quick merge button in a lobby of the test's own, with cells and popups of its own.
/// Chips 1 to 6 fit the helmet, 7 the gun.
class ChipsGridTest : public ProgressionTest {
protected:
    ChipsGridTest() {
        Write("Screens/LobbyScreenUI", R"(
use: Templates/UI/Screen
LobbyScreenUI: {pages: [~, Page], pageButtons: [], settingsButton: Settings, pageToOpenOnStart: Inventory}
children:
  - {name: Settings, Rect: {anchor: TopLeft, size: 10}, Image: {takesPointer: true}, ButtonUI: {}}
  - name: Page
    active: false
    PageUI: {pageType: Inventory}
    children:
      - name: Tabs
        ChipGearButtonScript: {chipButton: ChipTab, gearButton: GearTab, chipButtonAlert: ChipTab, gearButtonAlert: GearTab}
        children: [{name: GearTab, use: Tab}, {name: ChipTab, use: Tab}]
      - name: Grid
        Rect: {margins: [0, 200, 0, 0]}
        CanvasGroup: {}
        GridLayout: {cellSize: 200, columns: 5}
        InStockChipsGridUI: {content: ., inventoryItemObject: Cell, chipGearButtonsManager: Tabs, canvasGroup: .}
      - name: QuickMerge
        Rect: {anchor: TopRight, size: 150}
        Image: {takesPointer: true}
        ButtonUI: {}
        QuickMergeButton: {button: ., alertPoint: .}
        AlertDotUI: {alertPoint: Dot}
        children: [{name: Dot, active: false}])");
        Write("Tab", R"(
Rect: {size: [200, 100]}
Image: {takesPointer: true}
ButtonUI: {}
ModeButton: {button: ., activeState: On, inactiveState: Off}
AlertDotUI: {alertPoint: Dot}
children: [{name: On, active: false}, {name: Off}, {name: Dot, active: false}])");
        Write("Cell", R"(
Rect: {size: 200}
Image: {takesPointer: true}
ButtonUI: {}
ChipUI: {button: ., backImage: ., iconImage: Icon, typeIconImage: Type, numberText: Count, lockPanel: Lock, alertPoint: .}
AlertDotUI: {alertPoint: Dot}
children: [{name: Icon, Image: {}}, {name: Type, Image: {}}, {name: Count, Label: {}}, {name: Lock, active: false},
           {name: Dot, active: false}])");
        Write("Screens/ChipsQuickMergeScreenUI", R"(
use: Templates/UI/Popup
ChipsQuickMergeScreenUI: {chipsForMergeContent: List, chipObject: Cell, closeButton: Close, confirmButton: Merge,
                          cancelButton: Cancel}
set:
  Body:
    children:
      - {name: List, Rect: {size: [fill, 600]}, GridLayout: {cellSize: 200, columns: 4}}
      - {name: Cancel, Rect: {size: [fill, 120]}, Image: {takesPointer: true}, ButtonUI: {}}
      - {name: Merge, Rect: {size: [fill, 120]}, Image: {takesPointer: true}, ButtonUI: {}})");
        Write("Screens/ChipsQuickMergeResultScreenUI", R"(
use: Templates/UI/Popup
ChipsQuickMergeResultScreenUI: {chipsForMergeContent: List, chipObject: Cell, closeButton: Close}
set: {Body: {children: [{name: List, Rect: {size: [fill, 600]}, GridLayout: {cellSize: 200, columns: 4}}]}})");
    }

    void OpenPage() {
        Start(
            R"({"isFirstLevelCompleted":true,"completedLevels":2,"tutorialsData":{"completedTutorials":[0,1,2,3,4]}})");
        RunUntil([] { return LobbyScreenUI::Instance() && LobbyScreenUI::Instance()->IsShown(); });
        host.RunFrames();
    }

    static SceneObject& PageObject(std::string_view path) {
        return Named(LobbyScreenUI::Instance()->Object(), Format("Page/{0}", path));
    }
    static InStockChipsGridUI& Grid() { return *PageObject("Grid").Find<InStockChipsGridUI>(); }
    static UIController& Screens() { return *Global::UIController(); }

    /// Each cell as its chip's id and rarity, its count, and whether it is locked or wears a dot.
    static std::vector<std::string> Cells(const std::vector<Ref<ChipUI>>& cells) {
        std::vector<std::string> shown;
        for (const Ref<ChipUI>& cell : cells) {
            SceneObject& object = cell->Object();
            shown.push_back(Format("{0} {1} x{2}{3}{4}", cell->GetChip()->ID, cell->GetChip()->Rarity,
                                   Named(object, "Count").Find<Label>()->Text(),
                                   Named(object, "Lock").IsActiveSelf() ? " locked" : "",
                                   Named(object, "Dot").IsActiveSelf() ? " dot" : ""));
        }
        return shown;
    }

    std::shared_ptr<Chip> Give(int id, Chip::RarityType rarity, int count = 1) {
        std::shared_ptr<Chip> chip;
        for (int i = 0; i < count; ++i) chip = chips.Receive(id, rarity);
        return chip;
    }

    ChipsManager& chips = Global::ChipsManager();
};

TEST_F(ChipsGridTest, LikeChipsShareACellTheRarestFirstAndOnlyAPlainGainWearsADot) {
    OpenPage();
    EXPECT_THAT(Cells(Grid().ChipUIs()), IsEmpty());
    EXPECT_FALSE(PageObject("Tabs/ChipTab/Dot").IsActiveSelf());

    Give(2, Rare);
    Give(1, Rare);
    Give(2, Epic);
    Give(2, Rare);
    EXPECT_THAT(Cells(Grid().ChipUIs()), ElementsAre("2 Epic x1 dot", "2 Rare x2 dot", "1 Rare x1 dot"));
    EXPECT_TRUE(PageObject("Tabs/ChipTab/Dot").IsActiveSelf());

    // With the Epic copy socketed, the Rare ones cannot go in: locked, and no gain.
    chips.EquipChip(chips.GetInStockChips()[2]);
    EXPECT_THAT(Cells(Grid().ChipUIs()), ElementsAre("2 Rare x2 locked", "1 Rare x1 dot"));
    chips.EquipChip(chips.GetInStockChips()[1]);
    EXPECT_THAT(Cells(Grid().ChipUIs()), ElementsAre("2 Rare x2 locked"));
    EXPECT_FALSE(PageObject("Tabs/ChipTab/Dot").IsActiveSelf());

    // A locked cell is only a look: its chip still opens its popup.
    host.RunFrames();
    host.Tap(Grid().ChipUIs().at(0)->Object());
    host.Wait(0.5);
    EXPECT_TRUE(Screens().GetScreen<ChipPopUpUI>());
}

TEST_F(ChipsGridTest, FiveLikeChipsLightTheTabAndTheQuickMergeButton) {
    OpenPage();
    SceneObject& button = PageObject("QuickMerge");
    const auto state = [&] {
        return Format("{0} {1} {2}", button.Find<ButtonUI>()->Interactable(),
                      Named(button, "Dot").IsActiveSelf(), PageObject("Tabs/ChipTab/Dot").IsActiveSelf());
    };
    // Four socketed Normal helmet chips take away the dots of the four in stock.
    for (int id = 1; id <= 4; ++id) chips.EquipChip(Give(id, Normal));
    for (int id = 1; id <= 4; ++id) Give(id, Normal);
    EXPECT_EQ(state(), "false false false");
    Give(5, Normal);
    EXPECT_EQ(state(), "true true true");
    chips.EquipChip(chips.GetInStockChips().back());
    EXPECT_EQ(state(), "false false false");
}

TEST_F(ChipsGridTest, TheQuickMergeShowsEveryChipThatItTakesAndThenTheNewOnes) {
    OpenPage();
    Give(7, Good);
    Give(1, Normal, 3);
    Give(2, Normal, 2);
    Give(3, Normal, 2);  // The sixth and seventh Normal helmet chips stay out.
    Give(7, Good, 4);
    host.Tap(PageObject("QuickMerge"));
    host.Wait(0.5);
    const Ref<ChipsQuickMergeScreenUI> preview = Screens().GetScreen<ChipsQuickMergeScreenUI>();
    ASSERT_TRUE(preview);
    // The groups come in the order of their first chips in stock.
    EXPECT_THAT(Cells(preview->ChipUIs()), ElementsAre("7 Good x5", "1 Normal x3", "2 Normal x2"));

    // Cancel merges nothing.
    host.Tap(Named(preview->Object(), "Cancel"));
    host.Wait(0.5);
    EXPECT_FALSE(Screens().GetScreen<ChipsQuickMergeScreenUI>());
    EXPECT_EQ(chips.GetInStockChips().size(), 12);

    host.Tap(PageObject("QuickMerge"));
    host.Wait(0.5);
    host.Tap(Named(Screens().GetScreen<ChipsQuickMergeScreenUI>()->Object(), "Merge"));
    host.Wait(0.5);
    EXPECT_FALSE(Screens().GetScreen<ChipsQuickMergeScreenUI>());
    const Ref<ChipsQuickMergeResultScreenUI> result = Screens().GetScreen<ChipsQuickMergeResultScreenUI>();
    ASSERT_TRUE(result);
    const std::vector<std::string> made = Cells(result->ChipUIs());
    ASSERT_EQ(made.size(), 2);
    EXPECT_EQ(made[0], "7 Rare x1");
    EXPECT_THAT(made[1], testing::MatchesRegex("[12] Good x1"));
    EXPECT_THAT(Cells(Grid().ChipUIs()), testing::Contains("3 Normal x2 dot"));
    EXPECT_EQ(chips.GetInStockChips().size(), 4);

    host.Tap(Named(result->Object(), "Close"));
    host.Wait(0.5);
    EXPECT_FALSE(Screens().GetScreen<ChipsQuickMergeResultScreenUI>());
}

}  // namespace

}  // namespace Tests
