/*
 * Builds the inventory tutorial as an ordered list of steps, which the flow base runs one at a
 * time. Waits for a screen come before the focus steps that need it, and each focus step gets a
 * lambda that finds its button from the screen passed in. The whole list is made before its first
 * step runs, when the later popups need not be open yet, so a button is described by how to reach
 * it and not handed over directly.
 */
#include "GameAssets/Scripts/Tutorials/Inventory/InventoryTutorialImplementation.h"

#include "GameAssets/Scripts/Tutorials/FocusOnButtonUITutorialStep.h"
#include "GameAssets/Scripts/Tutorials/FocusOnLobbyTab.h"
#include "GameAssets/Scripts/Tutorials/TutorialSteps.h"
#include "GameAssets/Scripts/Tutorials/WaitForNextFrameTutorialStep.h"
#include "GameAssets/Scripts/Tutorials/WaitForScreenHiddenTutorialStep.h"
#include "GameAssets/Scripts/Tutorials/WaitForScreenShownTutorialStep.h"
#include "GameAssets/Scripts/UI/BattlePageUI.h"
#include "GameAssets/Scripts/UI/Pages/InventoryPage/InStockItemsGridUI.h"
#include "GameAssets/Scripts/UI/Pages/InventoryPage/InventoryItemUI.h"
#include "GameAssets/Scripts/UI/Pages/InventoryPage/InventoryPage.h"
#include "GameAssets/Scripts/UI/Screens/InventoryItemPopupUI.h"
#include "GameAssets/Scripts/UI/Screens/LobbyScreenUI.h"
#include "GameAssets/Scripts/UI/StagesChestPopUp/StageChestUI.h"
#include "GameAssets/Scripts/UI/StagesChestPopUp/StageContainerChestsUI.h"
#include "GameAssets/Scripts/UI/StagesChestPopUp/StagesChestsPopUpUI.h"

namespace Kelvarn::inline Tutorials {

std::vector<std::unique_ptr<ITutorialStep>> InventoryTutorialImplementation::TutorialSteps() const {
    // The order follows the screens: the inventory tab comes after the chests popup has been
    // hidden, and the cell after the frame in which the page builds its grid. The last two steps
    // have no wait between them because both buttons are on the same popup.
    return Steps(std::make_unique<WaitForScreenShownTutorialStep<LobbyScreenUI>>(),
                 std::make_unique<FocusOnButtonUITutorialStep<LobbyScreenUI>>(
                     [](LobbyScreenUI& lobby) -> Ref<ButtonUI> {
                         // The battle page can be missing, and then the lookup gives no button
                         // instead of reading through null.
                         const Ref<BattlePageUI> page = lobby.BattlePage();
                         return page ? page->StagesButton() : nullptr;
                     },
                     false),
                 std::make_unique<WaitForScreenShownTutorialStep<StagesChestsPopUpUI>>(),
                 std::make_unique<FocusOnButtonUITutorialStep<StagesChestsPopUpUI>>(
                     [](StagesChestsPopUpUI& popup) -> Ref<ButtonUI> {
                         // Each link checks the one before it: with no spawned containers FirstOf
                         // gives null, so row, chest and button are all null.
                         const Ref<StageContainerChestsUI> row = FirstOf(popup.SpawnedContainers());
                         const Ref<StageChestUI> chest = row ? row->JustChest() : nullptr;
                         return chest ? chest->ChestButton() : nullptr;
                     },
                     false),
                 std::make_unique<WaitForScreenHiddenTutorialStep<StagesChestsPopUpUI>>(),
                 FocusOnLobbyTab(&LobbyScreenUI::InventoryPageButton),
                 std::make_unique<WaitForNextFrameTutorialStep>(),
                 std::make_unique<FocusOnButtonUITutorialStep<LobbyScreenUI>>(
                     [](LobbyScreenUI& lobby) -> Ref<ButtonUI> {
                         // The first cell in display order is taken, whatever item it shows. An
                         // empty grid gives null.
                         const Ref<InventoryPage> page = lobby.InventoryPage();
                         const Ref<InStockItemsGridUI> grid = page ? page->InStockItemsGridUI() : nullptr;
                         const Ref<InventoryItemUI> cell = grid ? FirstOf(grid->ItemUIs()) : nullptr;
                         return cell ? cell->Button() : nullptr;
                     },
                     false),
                 std::make_unique<WaitForScreenShownTutorialStep<InventoryItemPopupUI>>(),
                 std::make_unique<FocusOnButtonUITutorialStep<InventoryItemPopupUI>>(
                     [](InventoryItemPopupUI& popup) { return popup.UpgradeButton(); }, false),
                 std::make_unique<FocusOnButtonUITutorialStep<InventoryItemPopupUI>>(
                     [](InventoryItemPopupUI& popup) { return popup.EquipButton(); }, false));
}

}  // namespace Kelvarn::inline Tutorials
