/*
 * Turns clicks on two tabs into a choice of game mode. On creation it copies the controller's mode
 * into its own flag and paints the tabs from it. A later click updates the flag and the tabs first
 * and then tells the controller.
 */
#include "GameAssets/Scripts/EliteMode/ModeSwitcher.h"

#include "GameAssets/Scripts/GameController.h"
#include "GameAssets/Scripts/Global.h"

namespace Kelvarn::inline Modes {

const ComponentRegistration<ModeSwitcher> registration;

void ModeSwitcher::Describe(Fields& fields) {
    fields("normalMode", normalMode);
    fields("eliteMode", eliteMode);
}

void ModeSwitcher::OnCreate() {
    normalMode->Clicked.Add(this, [this] { Choose(false); });
    eliteMode->Clicked.Add(this, [this] { Choose(true); });
    isEliteMode = Global::GameController()->IsEliteMode();
    normalMode->SetActive(!isEliteMode);
    eliteMode->SetActive(isEliteMode);
}

void ModeSwitcher::Choose(bool elite) {
    // A click on the tab already chosen ends here, so the controller is not asked to select the
    // same mode again.
    if (elite == isEliteMode) return;
    isEliteMode = elite;
    normalMode->SetActive(!isEliteMode);
    eliteMode->SetActive(isEliteMode);
    Global::GameController()->SelectMode(isEliteMode);
}

}  // namespace Kelvarn::inline Modes
