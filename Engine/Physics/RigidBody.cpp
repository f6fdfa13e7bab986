/*
 * Passes the mass to the object's collider while the component runs and is not kinematic, and 0
 * otherwise.
 */
#include "Engine/Physics/RigidBody.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

const ComponentRegistration<RigidBody> registration;

void RigidBody::Describe(Fields& fields) {
    fields("mass", mass);
    fields("isKinematic", isKinematic);
}

void RigidBody::SetKinematic(bool value) {
    isKinematic = value;
    UpdateCollider();
}

void RigidBody::UpdateCollider() {
    // Without a collider there is nothing to hand over.
    if (const Ref<Collider> collider = Object().Find<Collider>()) {
        collider->SetMass(IsRunning() && !isKinematic ? mass : 0);
    }
}

}  // namespace Engine
