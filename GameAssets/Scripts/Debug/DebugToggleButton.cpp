/*
 * Flips a stored state on each click and shows whichever of two objects matches it.
 */
#include "GameAssets/Scripts/Debug/DebugToggleButton.h"

namespace Kelvarn::inline Debugging {

const ComponentRegistration<DebugToggleButton> registration;

void DebugToggleButton::Describe(Fields& fields) {
    fields("button", button);
    fields("inactiveState", inactiveState);
    fields("activeState", activeState);
}

void DebugToggleButton::OnCreate() {
    Redraw();
    button->Clicked.Add(this, &DebugToggleButton::OnClick);
}

void DebugToggleButton::OnClick() {
    isActive = !isActive;
    // The state is flipped first, so a listener that reads IsActive gets the new one, though the
    // objects are redrawn after it.
    ValueChanged.Raise();
    Redraw();
}

void DebugToggleButton::Redraw() {
    activeState->SetActive(isActive);
    inactiveState->SetActive(!isActive);
}

}  // namespace Kelvarn::inline Debugging
