#pragma once

#include <memory>

#include "Engine/Physics/Layers.h"
#include "Engine/Physics/Solid.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class PhysicsBody;

/// A solid that queries can hit while it is enabled. It follows its transform, scale included.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    void Describe(Fields& fields) override;

    Layer GetLayer() const { return layer; }

    /// From the object's origin, in its own space.
    Vec3 Center() const { return center; }

    virtual Solid SolidAt(Vec3 worldScale) const = 0;

private:
    friend class RigidBody;

    void OnEnable() override;
    void OnDisable() override;

    /// A mass above 0 hands the object over to the simulation.
    void SetMass(float value);

    Layer layer;
    Vec3 center;
    float mass = 0;
    std::unique_ptr<PhysicsBody> body;
};

class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    Solid SolidAt(Vec3 worldScale) const override;

private:
    Vec3 size{1};
};

/// Stands along its object's y axis.
class CapsuleCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    Solid SolidAt(Vec3 worldScale) const override;

private:
    float radius = 0.5f;
    float height = 2;  // From tip to tip.
};

}  // namespace Engine
