/*
 * Switches a figure between being animated and falling under physics. The bodies are gathered
 * once, on creation, and start out held.
 */
#include "GameAssets/Scripts/Animations/RagdollController.h"

namespace Kelvarn::inline Animations {

const ComponentRegistration<RagdollController> registration;

void RagdollController::OnCreate() {
    rigidbodies = Object().FindAllInChildren<RigidBody>(Search::IncludeInactive);
    SetKinematic(true);
}

void RagdollController::Activate() {
    // The animator goes off before the bodies are freed, and Restore holds them before it comes
    // back, so the two never drive the figure together.
    animationController->SetEnabled(false);
    SetKinematic(false);
}

void RagdollController::Restore() {
    SetKinematic(true);
    animationController->SetEnabled(true);
}

void RagdollController::SetKinematic(bool value) {
    for (const Ref<RigidBody>& body : rigidbodies) {
        if (body) body->SetKinematic(value);
    }
}

}  // namespace Kelvarn::inline Animations
