/*
 * Starts one endless turn for each rotor on the first frame, the two in opposite directions, and
 * ends both when the component is destroyed. A drone may lack either rotor.
 */
#include "GameAssets/Scripts/Turrets/HiveDroneRotorsRotation.h"

namespace Kelvarn::inline Turrets {

const ComponentRegistration<HiveDroneRotorsRotation> registration;

void HiveDroneRotorsRotation::Describe(Fields& fields) {
    fields("RotorL", RotorL, Optional);
    fields("RotorR", RotorR, Optional);
    fields("rotationDuration", rotationDuration);
    fields.Require(rotationDuration > 0, "rotationDuration", "must be above 0");
}

void HiveDroneRotorsRotation::OnFirstFrame() {
    Spin(RotorL, 360);
    Spin(RotorR, -360);
}

void HiveDroneRotorsRotation::OnDestroy() {
    for (const Ref<Transform>& rotor : {RotorL, RotorR}) {
        if (rotor) Tweens::Kill(*rotor);
    }
}

void HiveDroneRotorsRotation::Spin(const Ref<Transform>& rotor, float degrees) const {
    if (!rotor) return;
    // Only the roll is kept; the spin starts level.
    rotor->SetLocalRotation(FromEuler({0, 0, ToEuler(rotor->LocalRotation()).z}));
    // Linear easing keeps the speed even where one turn meets the next; at the default 0.5 s a
    // rotor makes two turns a second.
    Tweens::Turn(*rotor, Axis::Up, degrees, rotationDuration)
        .SetEase(Ease::Linear)
        .SetLoops(Endless, Loop::Incremental);
}

}  // namespace Kelvarn::inline Turrets
