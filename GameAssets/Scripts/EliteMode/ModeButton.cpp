/*
 * Binds a tab's button and its two looks to named fields and switches the looks opposite to each
 * other. SetActive changes appearance only and raises no click.
 */
#include "GameAssets/Scripts/EliteMode/ModeButton.h"

namespace Kelvarn::inline Modes {

const ComponentRegistration<ModeButton> registration;

void ModeButton::Describe(Fields& fields) {
    fields("button", button);
    fields("activeState", activeState);
    fields("inactiveState", inactiveState);
}

void ModeButton::SetActive(bool value) {
    activeState->SetActive(value);
    inactiveState->SetActive(!value);
}

}  // namespace Kelvarn::inline Modes
