/*
 * Builds the steps that lead from the closing stage chests popup to the store's warrior chest
 * button. It begins by waiting for the popup to be hidden, not for the lobby to be shown, since
 * its trigger is the opening of a stage chest.
 */
#include "GameAssets/Scripts/Tutorials/OpenChest/OpenChestTutorialImplementation.h"

#include "GameAssets/Scripts/Tutorials/FocusOnButtonUITutorialStep.h"
#include "GameAssets/Scripts/Tutorials/FocusOnLobbyTab.h"
#include "GameAssets/Scripts/Tutorials/TutorialSteps.h"
#include "GameAssets/Scripts/Tutorials/WaitForNextFrameTutorialStep.h"
#include "GameAssets/Scripts/Tutorials/WaitForScreenHiddenTutorialStep.h"
#include "GameAssets/Scripts/UI/Pages/StorePage/StorePage.h"
#include "GameAssets/Scripts/UI/Screens/LobbyScreenUI.h"
#include "GameAssets/Scripts/UI/StagesChestPopUp/StagesChestsPopUpUI.h"

namespace Kelvarn::inline Tutorials {

std::vector<std::unique_ptr<ITutorialStep>> OpenChestTutorialImplementation::TutorialSteps() const {
    return Steps(std::make_unique<WaitForScreenHiddenTutorialStep<StagesChestsPopUpUI>>(),
                 FocusOnLobbyTab(&LobbyScreenUI::StorePageButton),
                 std::make_unique<WaitForNextFrameTutorialStep>(),
                 std::make_unique<FocusOnButtonUITutorialStep<LobbyScreenUI>>(
                     [](LobbyScreenUI& lobby) -> Ref<ButtonUI> {
                         // Looked up after the one-frame wait that follows the tab, so the page
                         // has had time to build. A missing page gives no button.
                         const Ref<StorePage> page = lobby.StorePage();
                         return page ? page->OpenWarriorChestButton() : nullptr;
                     },
                     false));
}

}  // namespace Kelvarn::inline Tutorials
