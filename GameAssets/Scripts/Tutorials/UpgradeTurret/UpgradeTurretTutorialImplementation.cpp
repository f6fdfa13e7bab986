/*
 * Builds the steps from the lobby to a turret upgrade: turrets tab, a cell in the grid, then the
 * upgrade button of the popup. Unlike a lookup that takes the first cell, this one searches for a
 * cell that can be upgraded, so that the popup opened next is for a turret on which the last step
 * makes sense.
 */
#include "GameAssets/Scripts/Tutorials/UpgradeTurret/UpgradeTurretTutorialImplementation.h"

#include "GameAssets/Scripts/Tutorials/FocusOnButtonUITutorialStep.h"
#include "GameAssets/Scripts/Tutorials/FocusOnLobbyTab.h"
#include "GameAssets/Scripts/Tutorials/TutorialSteps.h"
#include "GameAssets/Scripts/Tutorials/WaitForNextFrameTutorialStep.h"
#include "GameAssets/Scripts/Tutorials/WaitForScreenShownTutorialStep.h"
#include "GameAssets/Scripts/UI/Pages/TurretPage/TurretItemPopupUI.h"
#include "GameAssets/Scripts/UI/Pages/TurretPage/TurretItemUI.h"
#include "GameAssets/Scripts/UI/Pages/TurretPage/TurretsGridUI.h"
#include "GameAssets/Scripts/UI/Pages/TurretPage/TurretsPage.h"
#include "GameAssets/Scripts/UI/Screens/LobbyScreenUI.h"

namespace Kelvarn::inline Tutorials {

std::vector<std::unique_ptr<ITutorialStep>> UpgradeTurretTutorialImplementation::TutorialSteps() const {
    return Steps(std::make_unique<WaitForScreenShownTutorialStep<LobbyScreenUI>>(),
                 FocusOnLobbyTab(&LobbyScreenUI::TurretsPageButton),
                 std::make_unique<WaitForNextFrameTutorialStep>(),
                 std::make_unique<FocusOnButtonUITutorialStep<LobbyScreenUI>>(
                     [](LobbyScreenUI& lobby) -> Ref<ButtonUI> {
                         const Ref<TurretsPage> page = lobby.TurretsPage();
                         const Ref<TurretsGridUI> grid = page ? page->TurretsGridUI() : nullptr;
                         // Without a page or a grid there is nothing to search, and the loop below
                         // would read through null.
                         if (!grid) return nullptr;
                         for (const Ref<TurretItemUI>& cell : grid->TurretItems()) {
                             // The first match in grid order wins: if only the third and fifth
                             // cells can be upgraded, the third is used. Null cells are skipped,
                             // and no match gives no button.
                             if (cell && cell->CanUpgrade()) return cell->Button();
                         }
                         return nullptr;
                     },
                     false),
                 std::make_unique<WaitForScreenShownTutorialStep<TurretItemPopupUI>>(),
                 std::make_unique<FocusOnButtonUITutorialStep<TurretItemPopupUI>>(
                     [](TurretItemPopupUI& popup) { return popup.UpgradeButton(); }, false));
}

}  // namespace Kelvarn::inline Tutorials
