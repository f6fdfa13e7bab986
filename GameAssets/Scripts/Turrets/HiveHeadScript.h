#pragma once

#include "Engine/Rendering/MeshRenderer.h"
#include "GameAssets/Scripts/Common/Basics.h"

namespace Kelvarn::inline Turrets {

/// One head of the hive: it turns slowly about the vertical, and opens its lids while drones are let out. A
/// lid is open at the full weight of its model's blend shape.
class HiveHeadScript final : public Component {
public:
    /// Seconds of one full turn of the head.
    static constexpr float RotationSpeed = 8;

    void Describe(Fields& fields) override;

    /// Swings the lids open or shut; a head that is not shown takes the new state at once.
    void SetLidState(bool open);

private:
    static constexpr float OpenWeight = 100;

    void OnFirstFrame() override;
    void OnDestroy() override;

    std::vector<Ref<MeshRenderer>> lids;
    float lidAnimDuration = 0.5f;
};

}  // namespace Kelvarn::inline Turrets
