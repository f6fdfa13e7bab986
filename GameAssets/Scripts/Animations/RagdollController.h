#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Physics/RigidBody.h"
#include "GameAssets/Scripts/Common/Basics.h"

namespace Kelvarn::inline Animations {

/// Lets a figure fall limp: its animator stops and the bodies of its parts drop freely.
class RagdollController final : public Component {
public:
    void Describe(Fields& fields) override { fields("animationController", animationController); }

    void Activate();
    void Restore();

private:
    void OnCreate() override;
    void SetKinematic(bool value);

    Ref<Animator> animationController;
    std::vector<Ref<RigidBody>> rigidbodies;
};

}  // namespace Kelvarn::inline Animations
