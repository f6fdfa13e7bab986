/*
 * Helpers for bullets in flight and at their blast: one turns a transform along its motion, the
 * other shows an effect sized to a radius.
 */
#include "GameAssets/Scripts/Bullets/Projectile.h"

namespace Kelvarn::inline Bullets {

void FaceAlongMotion(Transform& transform, Vec3& lastPosition) {
    const Vec3 direction = Normalized(transform.Position() - lastPosition);
    lastPosition = transform.Position();
    // Without motion there is no direction to face, so the old rotation stays.
    if (glm::length(direction) > 0.1f) transform.SetRotation(LookRotation(direction));
}

void ShowBlast(const Template<SceneObject>& effect, Vec3 position, float radius) {
    const Ref<SceneObject> blast = effect.Create({.position = position});
    blast->GetTransform().SetLocalScale(Vec3(radius));
    blast->SetActive(true);
}

}  // namespace Kelvarn::inline Bullets
