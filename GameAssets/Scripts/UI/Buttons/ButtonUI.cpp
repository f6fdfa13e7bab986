/*
 * Turns pointer events into clicks: a press arms the button, sliding off disarms it, and a click
 * counts only while it is armed.
 */
#include "GameAssets/Scripts/UI/Buttons/ButtonUI.h"

#include "GameAssets/Scripts/GeneralParameters.h"
#include "GameAssets/Scripts/Global.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<ButtonUI> registration;

void ButtonUI::SetInteractable(bool value) {
    interactable = value;
    StateChanged.Raise(value);
}

void ButtonUI::OnPress() {
    isPressed = true;
    isReadyToClick = true;
}

void ButtonUI::OnUnpress() {
    // Overrides must call this, or OnPointerUp would unpress again after a slide off.
    isPointerEntered = false;
}

void ButtonUI::OnClick() {
    Clicked.Raise();
    Global::GeneralParameters()->ClickButtonSound().Play();
}

void ButtonUI::OnPointerDown() {
    if (!interactable) return;
    isPointerEntered = true;
    OnPress();
}

void ButtonUI::OnPointerExit() {
    if (isPressed) Disarm();
}

void ButtonUI::OnPointerUp() {
    if (!isPointerEntered) return;
    // isReadyToClick stays set, so a click reported after the release still counts.
    isPressed = false;
    OnUnpress();
}

void ButtonUI::OnPointerClick() {
    if (!isReadyToClick) return;
    // Listeners run while the button is still armed.
    OnClick();
    Disarm();
}

void ButtonUI::Disarm() {
    isPressed = false;
    isReadyToClick = false;
    OnUnpress();
}

}  // namespace Kelvarn::inline UI
