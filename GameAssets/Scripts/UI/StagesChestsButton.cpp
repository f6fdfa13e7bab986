/*
 * Opens the chests popup on a tap and keeps the alert dot up to date. Refresh runs on the first
 * frame, when a level is selected and when the chest data changes. It keeps no result between
 * runs, but asks for the mode and the available chests anew each time.
 */
#include "GameAssets/Scripts/UI/StagesChestsButton.h"

#include "GameAssets/Scripts/GameController.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/StagesChests/StagesChestsManager.h"
#include "GameAssets/Scripts/UI/StagesChestPopUp/StagesChestsPopUpUI.h"
#include "GameAssets/Scripts/UI/UIController.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<StagesChestsButton> registration;

void StagesChestsButton::Describe(Fields& fields) {
    fields("stagesChestsButton", stagesChestsButton);
    fields("alertPrefab", alertPrefab);
}

void StagesChestsButton::OnCreate() {
    stagesChestsButton->Clicked.Add(this, [] { Global::UIController()->ShowScreen<StagesChestsPopUpUI>(); });
    Global::GameController()->LevelSelected.Add(this, &StagesChestsButton::Refresh);
    Global::StagesChestsManager().OnChestsDataChange.Add(this, &StagesChestsButton::Refresh);
}

void StagesChestsButton::Refresh() {
    alertPrefab->Show(
        Global::StagesChestsManager().IsAnyChestAvailableToOpen(Global::GameController()->IsEliteMode()));
}

}  // namespace Kelvarn::inline UI
