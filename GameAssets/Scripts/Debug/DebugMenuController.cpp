/*
 * Watches the pointer each frame and opens the hidden panel after an unbroken hold in the top band
 * of the screen. The press must begin inside the band; leaving it or letting go clears the timer.
 */
#include "GameAssets/Scripts/Debug/DebugMenuController.h"

#include "Engine/Input/Input.h"
#include "Engine/Rendering/Display.h"

namespace Kelvarn {

const ComponentRegistration<DebugMenuController> registration;

void DebugMenuController::Describe(Fields& fields) {
    fields("debugMenu", debugMenu);
}

void DebugMenuController::OnCreate() {
    debugMenu->Init();
    debugMenu->Hide();
}

void DebugMenuController::OnFrame() {
    if (debugMenu->Object().IsActiveSelf()) return;

    if (Input::WasPointerPressed() && IsPointerInBand()) isPressed = true;
    if (isPressed) {
        if (IsPointerInBand()) {
            timer += Time::RealDelta();
            if (timer >= TimeToShowDebugMenu) {
                // While the panel is shown OnFrame returns at once and would miss the release, so
                // the hold is cleared before showing.
                Disarm();
                debugMenu->Show();
            }
        } else {
            Disarm();
        }
    }
    if (Input::WasPointerReleased()) Disarm();
}

bool DebugMenuController::IsPointerInBand() {
    const float height = Display::Size().y;
    // A height of 0 is ruled out before the division.
    return height > 0 && Input::PointerPosition().y / height >= ViewportOffsetToShowDebugMenu;
}

void DebugMenuController::Disarm() {
    isPressed = false;
    timer = 0;
}

}  // namespace Kelvarn
