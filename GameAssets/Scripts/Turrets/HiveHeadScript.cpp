/*
 * Runs one endless tween on the head's transform and a short one on each lid whenever the lids are
 * told to move. They are tied to different objects, so killing a lid's swing leaves the head
 * turning. Both kinds are ended on destruction.
 */
#include "GameAssets/Scripts/Turrets/HiveHeadScript.h"

namespace Kelvarn::inline Turrets {

const ComponentRegistration<HiveHeadScript> registration;

void HiveHeadScript::Describe(Fields& fields) {
    fields("lids", lids);
    fields("lidAnimDuration", lidAnimDuration);
    fields.Require(lidAnimDuration >= 0, "lidAnimDuration", "must not be negative");
}

void HiveHeadScript::OnFirstFrame() {
    Transform& head = GetTransform();
    Tweens::Animate(
        head, RotationSpeed, [&head] { return head.Rotation(); },
        [&head](Quat start, float turns) { head.SetRotation(AngleAxis(360 * turns, Axis::Up) * start); })
        .SetEase(Ease::Linear)
        .SetLoops(Endless, Loop::Incremental);
}

void HiveHeadScript::OnDestroy() {
    Tweens::Kill(GetTransform());
    for (const Ref<MeshRenderer>& lid : lids) {
        if (lid) Tweens::Kill(*lid);
    }
}

void HiveHeadScript::SetLidState(bool open) {
    const float weight = open ? OpenWeight : 0;
    for (const Ref<MeshRenderer>& lid : lids) {
        if (!lid) continue;
        // Ends a swing still under way, so that two never write the same weight. The new one
        // starts from the weight reached: a lid shut at 40 goes from 40 to 0.
        Tweens::Kill(*lid);
        if (!Object().IsActive()) {
            lid->SetBlendShapeWeight(weight);
            continue;
        }
        MeshRenderer& renderer = *lid;
        Tweens::To(
            renderer, [&renderer] { return renderer.BlendShapeWeight(); },
            [&renderer](float value) { renderer.SetBlendShapeWeight(value); }, weight, lidAnimDuration)
            .SetEase(Ease::Linear);
    }
}

}  // namespace Kelvarn::inline Turrets
