/*
 * Keeps two objects opposite to each other, so that one shows on and the other off, and tells
 * listeners about taps alone.
 */
#include "GameAssets/Scripts/UI/ToggleUI.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<ToggleUI> registration;

void ToggleUI::Describe(Fields& fields) {
    fields("button", button);
    fields("activeState", activeState);
    fields("inactiveState", inactiveState);
}

void ToggleUI::SetState(bool value) {
    state = value;
    activeState->SetActive(state);
    inactiveState->SetActive(!state);
}

void ToggleUI::Flip() {
    // The state changes before the event, so a listener that calls State() already sees the new
    // value.
    SetState(!state);
    StateChanged.Raise(state);
}

}  // namespace Kelvarn::inline UI
