#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// Lets its object's collider fall and collide. While it is kinematic, scripts and animation move the object
/// as if it were not there.
class RigidBody final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetKinematic(bool value);

private:
    void OnEnable() override { UpdateCollider(); }
    void OnDisable() override { UpdateCollider(); }
    void UpdateCollider();

    float mass = 1;
    bool isKinematic = false;
};

}  // namespace Engine
