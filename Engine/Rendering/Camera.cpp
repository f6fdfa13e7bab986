/*
 * Converts between the world and a camera's picture. WorldToScreen and WorldToClip lead into the
 * picture and RayThrough leads back out; they agree because each takes its scale from HalfExtent,
 * which depends on the target texture's size or, without one, on Display.
 */
#include "Engine/Rendering/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Rendering/Display.h"

namespace Engine {

const ComponentRegistration<Camera> registration;

void Camera::Describe(Fields& fields) {
    fields("fieldOfView", fieldOfView);
    fields("depthRange", depthRange);
    fields("background", background);
    fields("showsSky", showsSky);
    fields("lighting", lighting);
}

Ref<Camera> Camera::Main() {
    Ref<Camera> last;
    for (Camera* camera : Roster<Camera>::Members()) {
        // Tests whether a texture was set, not whether it still exists, so a camera whose texture
        // is gone does not take over the screen.
        if (!camera->target) last = camera;
    }
    return last;
}

Vec2 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 seen = glm::conjugate(GetTransform().Rotation()) * (point - Position());
    // Depths short of the near plane count as the near plane, so a point behind the camera neither
    // divides by zero nor flips to the other side.
    const Vec2 fromCenter = Vec2(seen) / (HalfExtent() * std::max(seen.z, depthRange.x));
    return (fromCenter + 1.0f) / 2.0f * PictureSize();
}

Ray Camera::RayThrough(Vec2 screenPoint) const {
    const Vec2 fromCenter = screenPoint / PictureSize() * 2.0f - 1.0f;
    return {Position(), Normalized(GetTransform().Rotation() * Vec3(fromCenter * HalfExtent(), 1))};
}

Vec2 Camera::PictureSize() const {
    return TargetTexture() ? Vec2(TargetTexture()->Size()) : Display::Size();
}

Mat4 Camera::WorldToClip() const {
    const Vec2 half = HalfExtent() * depthRange.x;
    const Mat4 projection = glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, depthRange.x, depthRange.y);
    return glm::translate(projection * glm::mat4_cast(glm::conjugate(GetTransform().Rotation())),
                          -Position());
}

Vec2 Camera::HalfExtent() const {
    const float halfHeight = std::tan(glm::radians(fieldOfView) / 2);
    const Vec2 size = PictureSize();
    // On the screen the width is fixed: at 45 degrees the picture reaches 0.233 to the right, and
    // on a display of 1080 by 2400 units 0.518 up.
    return target ? size * (halfHeight / size.y)
                  : Display::SizeInUnits() * (halfHeight / Display::ReferenceSize.y);
}

}  // namespace Engine
