#pragma once

#include "Engine/Animation/Animator.h"
#include "GameAssets/Scripts/Common/Basics.h"

namespace Kelvarn::inline Animations {

/// Keeps a figure's hands on their grips and its eyes on a point, after its clips have posed it.
class AnimatorIK final : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Transform> leftIK;
    Ref<Transform> rightIK;
    Ref<Transform> lookAtTarget;

private:
    void OnFirstFrame() override;
    void OnAnimatorIK(Rig& rig);

    Ref<Animator> animator;
};

}  // namespace Kelvarn::inline Animations
