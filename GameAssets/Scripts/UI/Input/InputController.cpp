/*
 * Measures the pointer's sideways movement in each frame of a press and publishes it in static
 * members.
 */
#include "GameAssets/Scripts/UI/Input/InputController.h"

#include "Engine/Input/Input.h"
#include "GameAssets/Scripts/Constants.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<InputController> registration;

void InputController::OnPointerDown() {
    IsPressed = true;
    // Without this, the first frame would measure from where the previous drag ended.
    lastMousePosition = Vec3(Input::PointerPosition(), 0);
}

void InputController::OnFrame() {
    if (!IsPressed) return;
    const Vec3 position(Input::PointerPosition(), 0);
    // Relative to the last frame, not to the press: 30 pixels at a divisor of 1.5 give 20, and a
    // finger then held still gives 0.
    Horizontal = (position.x - lastMousePosition.x) / Constants::ScreenWidthAspect();
    lastMousePosition = position;
}

void InputController::Release() {
    IsPressed = false;
    Horizontal = 0;
}

}  // namespace Kelvarn::inline UI
