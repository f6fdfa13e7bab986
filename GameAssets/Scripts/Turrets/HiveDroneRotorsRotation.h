#pragma once

#include "GameAssets/Scripts/Common/Basics.h"

namespace Kelvarn::inline Turrets {

/// Spins a drone's two rotors about their own vertical, in opposite ways, without end.
class HiveDroneRotorsRotation final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;
    void OnDestroy() override;

    void Spin(const Ref<Transform>& rotor, float degrees) const;

    Ref<Transform> RotorL;
    Ref<Transform> RotorR;
    float rotationDuration = 0.5f;  // Seconds of one turn.
};

}  // namespace Kelvarn::inline Turrets
