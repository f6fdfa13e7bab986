/*
 * Builds the ordered steps that lead the player from the lobby to a finished fusion. The steps
 * alternate between waiting for a screen and focusing on a button of it, and each focus step finds
 * its button through a getter when it is executed, not when the list is built.
 */
#include "GameAssets/Scripts/Tutorials/FuseItems/FuseItemsTutorialImplementation.h"

#include "GameAssets/Scripts/Tutorials/FocusOnButtonUITutorialStep.h"
#include "GameAssets/Scripts/Tutorials/FocusOnLobbyTab.h"
#include "GameAssets/Scripts/Tutorials/TutorialSteps.h"
#include "GameAssets/Scripts/Tutorials/WaitForNextFrameTutorialStep.h"
#include "GameAssets/Scripts/Tutorials/WaitForScreenShownTutorialStep.h"
#include "GameAssets/Scripts/UI/Merge/InStockItemsForMergeUI.h"
#include "GameAssets/Scripts/UI/Merge/InventoryItemMergeScreenUI.h"
#include "GameAssets/Scripts/UI/Pages/InventoryPage/InventoryItemUI.h"
#include "GameAssets/Scripts/UI/Pages/InventoryPage/InventoryPage.h"
#include "GameAssets/Scripts/UI/Screens/LobbyScreenUI.h"

namespace Kelvarn::inline Tutorials {

namespace {

/// The focus on a candidate of the fusing screen, counted from 0.
std::unique_ptr<ITutorialStep> PickCandidate(std::size_t index) {
    // The index is captured by value because the getter runs long after this function has
    // returned; a reference to it would dangle.
    return std::make_unique<FocusOnButtonUITutorialStep<InventoryItemMergeScreenUI>>(
        [index](InventoryItemMergeScreenUI& screen) -> Ref<ButtonUI> {
            const Ref<InStockItemsForMergeUI> candidates = screen.ItemsForMerge();
            // A missing list or cell gives no button, and the focus step is then passed over
            // instead of holding up the tutorial.
            const Ref<InventoryItemUI> cell = candidates ? CellAt(candidates->ItemUIs(), index) : nullptr;
            return cell ? cell->Button() : nullptr;
        },
        false);
}

}  // namespace

// The waits matter because a focus step that finds no screen or no button to tap ends at once.
// After the tap on the tab, the one-frame wait gives the inventory page a chance to appear before
// its fuse button is looked for.
std::vector<std::unique_ptr<ITutorialStep>> FuseItemsTutorialImplementation::TutorialSteps() const {
    return Steps(std::make_unique<WaitForScreenShownTutorialStep<LobbyScreenUI>>(),
                 FocusOnLobbyTab(&LobbyScreenUI::InventoryPageButton),
                 std::make_unique<WaitForNextFrameTutorialStep>(),
                 std::make_unique<FocusOnButtonUITutorialStep<LobbyScreenUI>>(
                     [](LobbyScreenUI& lobby) -> Ref<ButtonUI> {
                         // The page may be missing, in which case the getter answers none and this
                         // step is skipped.
                         const Ref<InventoryPage> page = lobby.InventoryPage();
                         return page ? page->FuseButton() : nullptr;
                     },
                     false),
                 std::make_unique<WaitForScreenShownTutorialStep<InventoryItemMergeScreenUI>>(),
                 PickCandidate(2), PickCandidate(1), PickCandidate(0),
                 std::make_unique<FocusOnButtonUITutorialStep<InventoryItemMergeScreenUI>>(
                     [](InventoryItemMergeScreenUI& screen) { return screen.FuseButton(); }, false));
}

}  // namespace Kelvarn::inline Tutorials
