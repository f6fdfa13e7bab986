#pragma once

#include <memory>
#include <optional>

#include "Engine/Physics/Physics.h"

class btConvexShape;
class btRigidBody;

namespace Engine {

/// An enabled collider as Bullet knows it. It hears when its transform changes and catches up before the
/// next query or step, so standing still costs nothing and moving twice costs no more than moving once.
class PhysicsBody final : private TransformWatcher {
public:
    /// With a mass above 0 the simulation moves it.
    PhysicsBody(Collider& collider, float mass);
    ~PhysicsBody() override;

    /// Runs one physics step of the simulation and moves the transforms of the bodies that have a mass.
    static void StepAll();

    /// Reports, in no order, each body that a sphere meets along a ray whose direction is a unit vector.
    static void SweepAll(Ray ray, float radius, float distance, LayerMask layers,
                         FunctionRef<void(const Hit&)> report);

private:
    static void CatchUpAll();

    void OnTransformChanged() override;
    void CatchUp();
    void Reshape(const Solid& newSolid);
    void MoveTransform() const;
    std::optional<Hit> Sweep(Ray ray, float radius, float distance) const;

    Collider& collider;
    float mass;
    Solid solid;
    bool isBehind = false;

    // Both are null while the solid has no volume.
    std::unique_ptr<btConvexShape> shape;
    std::unique_ptr<btRigidBody> body;
};

}  // namespace Engine
