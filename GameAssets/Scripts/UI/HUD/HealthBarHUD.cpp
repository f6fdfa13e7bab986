/*
 * Keeps the bar over its target by projecting the target's world position through the main camera.
 */
#include "GameAssets/Scripts/UI/HUD/HealthBarHUD.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Canvas.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<HealthBarHUD> registration;

void HealthBarHUD::SetTarget(Ref<Transform> value) {
    target = value;
    Follow();
}

void HealthBarHUD::Follow() {
    if (!camera) camera = Camera::Main();
    // Without a camera or a target the bar stays where it is.
    if (!camera || !target) return;
    GetTransform().SetPosition(Canvas::FromScreen(camera->WorldToScreen(target->Position())));
}

}  // namespace Kelvarn::inline UI
