/*
 * Switches between two objects as a button's interactable state changes.
 */
#include "GameAssets/Scripts/UI/Buttons/ButtonUIStateSwitcher.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<ButtonUIStateSwitcher> registration;

void ButtonUIStateSwitcher::Describe(Fields& fields) {
    fields("button", button);
    fields("activeState", activeState);
    fields("inactiveState", inactiveState);
}

void ButtonUIStateSwitcher::OnCreate() {
    // The first look is read directly, since StateChanged tells only of later calls to
    // SetInteractable; exactly one of the two objects is active from here on.
    ShowState(button->Interactable());
    button->StateChanged.Add(this, &ButtonUIStateSwitcher::ShowState);
}

void ButtonUIStateSwitcher::ShowState(bool isInteractable) {
    activeState->SetActive(isInteractable);
    inactiveState->SetActive(!isInteractable);
}

}  // namespace Kelvarn::inline UI
