/*
 * Builds the steps from the lobby to the purchase of a talent: hero tab, first talent node, then
 * the upgrade button of the popup. The waits between them matter, because the node is looked for
 * on a page that has just been opened and the upgrade button on a popup that the tap on the node
 * has to bring up first.
 */
#include "GameAssets/Scripts/Tutorials/PurchaseTalent/PurchaseTalentTutorialImplementation.h"

#include "GameAssets/Scripts/Talents/TalentContentUI.h"
#include "GameAssets/Scripts/Tutorials/FocusOnButtonUITutorialStep.h"
#include "GameAssets/Scripts/Tutorials/FocusOnLobbyTab.h"
#include "GameAssets/Scripts/Tutorials/TutorialSteps.h"
#include "GameAssets/Scripts/Tutorials/WaitForNextFrameTutorialStep.h"
#include "GameAssets/Scripts/Tutorials/WaitForScreenShownTutorialStep.h"
#include "GameAssets/Scripts/UI/Pages/HeroPage/HeroPage.h"
#include "GameAssets/Scripts/UI/Screens/LobbyScreenUI.h"
#include "GameAssets/Scripts/UI/Screens/TalentPopupUI.h"

namespace Kelvarn::inline Tutorials {

std::vector<std::unique_ptr<ITutorialStep>> PurchaseTalentTutorialImplementation::TutorialSteps() const {
    return Steps(std::make_unique<WaitForScreenShownTutorialStep<LobbyScreenUI>>(),
                 FocusOnLobbyTab(&LobbyScreenUI::HeroPageButton),
                 std::make_unique<WaitForNextFrameTutorialStep>(),
                 std::make_unique<FocusOnButtonUITutorialStep<LobbyScreenUI>>(
                     [](LobbyScreenUI& lobby) -> Ref<ButtonUI> {
                         // Page and node are each checked before use, so a missing page or an
                         // absent first node gives no button. The node is taken by position,
                         // without asking whether that talent can be bought.
                         const Ref<HeroPage> page = lobby.HeroPage();
                         const Ref<TalentContentUI> node = page ? page->FirstNode() : nullptr;
                         return node ? node->Button() : nullptr;
                     },
                     false),
                 std::make_unique<WaitForScreenShownTutorialStep<TalentPopupUI>>(),
                 std::make_unique<FocusOnButtonUITutorialStep<TalentPopupUI>>(
                     [](TalentPopupUI& popup) { return popup.UpgradeButton(); }, false));
}

}  // namespace Kelvarn::inline Tutorials
