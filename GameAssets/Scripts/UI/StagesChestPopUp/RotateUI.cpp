/*
 * Turns its object by a small step each frame.
 */
#include "GameAssets/Scripts/UI/StagesChestPopUp/RotateUI.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<RotateUI> registration;

void RotateUI::OnFrame() {
    Transform& transform = GetTransform();
    // At 45 degrees a second, a frame of 0.02 seconds adds 0.9 degrees.
    transform.SetLocalRotation(transform.LocalRotation() *
                               AngleAxis(rotationSpeed * Time::Delta(), Axis::Forward));
}

}  // namespace Kelvarn::inline UI
