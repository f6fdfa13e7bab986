/*
 * Turns collider settings into solids and keeps a PhysicsBody for as long as the collider is
 * enabled. The body asks SolidAt for the shape at the transform's current scale.
 */
#include "Engine/Physics/Collider.h"

#include <algorithm>

#include "Engine/Physics/PhysicsBody.h"

namespace Engine {

namespace {

const ComponentRegistration<BoxCollider> boxRegistration;
const ComponentRegistration<CapsuleCollider> capsuleRegistration;

}  // namespace

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Describe(Fields& fields) {
    fields("layer", layer);
    fields("center", center);
}

void Collider::OnEnable() {
    body = std::make_unique<PhysicsBody>(*this, mass);
}

void Collider::OnDisable() {
    body.reset();
}

void Collider::SetMass(float value) {
    if (value == std::exchange(mass, value)) return;
    // A body gets its mass when it is built, so a new mass needs a new body. A disabled collider
    // just keeps the value for OnEnable.
    if (body) body = std::make_unique<PhysicsBody>(*this, mass);
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", size);
}

Solid BoxCollider::SolidAt(Vec3 worldScale) const {
    return {size * worldScale / 2.0f, 0};
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius);
    fields("height", height);
}

Solid CapsuleCollider::SolidAt(Vec3 worldScale) const {
    const float worldRadius = radius * std::max(worldScale.x, worldScale.z);
    // Radius 0.5 and height 2 at scale 1 leave a core half-height of 0.5. A height below the
    // diameter gives 0, which makes a sphere.
    return {Axis::Up * std::max(height * worldScale.y / 2 - worldRadius, 0.0f), worldRadius};
}

}  // namespace Engine
