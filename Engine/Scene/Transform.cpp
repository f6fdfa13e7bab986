/*
 * Treats world placement as a cache over the local values. A setter stores a local value and calls
 * Invalidate, which marks the subtree stale and tells the watchers. Nothing is worked out until
 * Rotation or Matrix is read, when Resolve climbs through the parents and fills the cache.
 */
#include "Engine/Scene/Transform.h"

#include "Engine/Scene/SceneObject.h"

namespace Engine {

namespace {

Vec3 DivideOr(Vec3 dividend, Vec3 divisor, Vec3 whereZero) {
    const auto axis = [&](int i) { return divisor[i] == 0 ? whereZero[i] : dividend[i] / divisor[i]; };
    return {axis(0), axis(1), axis(2)};
}

}  // namespace

void Transform::SetLocalPosition(Vec3 value) {
    localPosition = value;
    Invalidate();
}

void Transform::SetLocalRotation(Quat value) {
    localRotation = value;
    Invalidate();
}

void Transform::SetLocalScale(Vec3 value) {
    localScale = value;
    Invalidate();
}

void Transform::SetOrigin(Vec3 value) {
    if (value == origin) return;
    origin = value;
    Invalidate();
}

Quat Transform::Rotation() const {
    if (isStale) Resolve();
    return rotation;
}

void Transform::SetPosition(Vec3 value) {
    // Resolve adds the origin again, so it comes off here: without a parent and with an origin at
    // x 10, a world x of 15 is stored as 5.
    SetLocalPosition((parent ? parent->ToLocal(value) : value) - origin);
}

void Transform::SetRotation(Quat value) {
    SetLocalRotation(glm::normalize(parent ? glm::conjugate(parent->Rotation()) * value : value));
}

Vec3 Transform::Scale() const {
    const Mat4& axes = Matrix();
    return {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
}

const Mat4& Transform::Matrix() const {
    if (isStale) Resolve();
    return matrix;
}

Vec3 Transform::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
    return DivideOr(glm::conjugate(localRotation) * (inParent - origin - localPosition), localScale, Vec3());
}

void Transform::SetParent(const Transform* value) {
    parent = value;
    Invalidate();
}

void Transform::SetScale(Vec3 value) {
    // With 3 in the world and 6 wanted, a local 1.5 becomes 3. An axis of world length 0 keeps its
    // local scale.
    SetLocalScale(localScale * DivideOr(value, Scale(), Vec3(1)));
}

void Transform::Invalidate() {
    // Everything below is stale already and the watchers have been told, so further changes before
    // the next read stop here.
    if (isStale) return;
    isStale = true;
    for (TransformWatcher* watcher : watchers) watcher->OnTransformChanged();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) object.Child(i).GetTransform().Invalidate();
}

void Transform::Resolve() const {
    const glm::mat3 axes = glm::mat3_cast(localRotation);
    matrix = Mat4(Vec4(axes[0] * localScale.x, 0), Vec4(axes[1] * localScale.y, 0),
                  Vec4(axes[2] * localScale.z, 0), Vec4(origin + localPosition, 1));
    rotation = localRotation;
    if (parent) {
        // Matrix() resolves a stale parent, which is why the next line can read the parent's
        // rotation field directly. The order matters.
        matrix = parent->Matrix() * matrix;
        rotation = parent->rotation * rotation;
    }
    isStale = false;
}

}  // namespace Engine
