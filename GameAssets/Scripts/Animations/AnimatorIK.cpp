/*
 * Joins the animator's IK pass on the first frame, and on each pass pulls the hands and the gaze
 * to their targets at full weight. A target that is unset leaves that part as the clips posed it.
 */
#include "GameAssets/Scripts/Animations/AnimatorIK.h"

namespace Kelvarn::inline Animations {

const ComponentRegistration<AnimatorIK> registration;

void AnimatorIK::Describe(Fields& fields) {
    fields("leftIK", leftIK, Optional);
    fields("rightIK", rightIK, Optional);
    fields("lookAtTarget", lookAtTarget, Optional);
}

void AnimatorIK::OnFirstFrame() {
    animator = Object().Find<Animator>();
    if (animator) animator->IKPass.Add(this, &AnimatorIK::OnAnimatorIK);
}

void AnimatorIK::OnAnimatorIK(Rig& rig) {
    // The subscription is not removed on disabling, so this check is what stops the posing.
    if (!IsRunning()) return;
    if (leftIK) rig.Reach(Hand::Left, leftIK->Position(), 1, leftIK->Rotation(), 1);
    if (rightIK) rig.Reach(Hand::Right, rightIK->Position(), 1, rightIK->Rotation(), 1);
    if (lookAtTarget) rig.LookAt(lookAtTarget->Position(), 1);
}

}  // namespace Kelvarn::inline Animations
