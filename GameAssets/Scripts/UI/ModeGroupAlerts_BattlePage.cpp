/*
 * Puts a dot on the button of the mode that is not selected while a chest of that mode can be
 * opened. Refresh works out both dots anew whenever the component is enabled, a level is selected
 * or the chest data change.
 */
#include "GameAssets/Scripts/UI/ModeGroupAlerts_BattlePage.h"

#include "GameAssets/Scripts/GameController.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/StagesChests/StagesChestsManager.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<ModeGroupAlerts_BattlePage> registration;

void ModeGroupAlerts_BattlePage::Describe(Fields& fields) {
    fields("normalModeButtonAlertPrefab", normalModeButtonAlertPrefab);
    fields("eliteModeButtonAlertPrefab", eliteModeButtonAlertPrefab);
}

void ModeGroupAlerts_BattlePage::OnCreate() {
    Global::GameController()->LevelSelected.Add(this, &ModeGroupAlerts_BattlePage::Refresh);
    Global::StagesChestsManager().OnChestsDataChange.Add(this, &ModeGroupAlerts_BattlePage::Refresh);
}

void ModeGroupAlerts_BattlePage::Refresh() {
    const StagesChestsManager& chests = Global::StagesChestsManager();
    const bool isElite = Global::GameController()->IsEliteMode();
    // The argument picks the mode asked about: false for normal chests, true for elite ones. The
    // opposite tests of isElite keep the two dots from showing together.
    normalModeButtonAlertPrefab->Show(isElite && chests.IsAnyChestAvailableToOpen(false));
    eliteModeButtonAlertPrefab->Show(!isElite && chests.IsAnyChestAvailableToOpen(true));
}

}  // namespace Kelvarn::inline UI
