#pragma once

#include "GameAssets/Scripts/Audio/AudioID.h"
#include "GameAssets/Scripts/Damage/IDamageSource.h"

namespace Kelvarn::inline Bullets {

/// A small rocket thrown out by a rocket's blast. It jumps high onto an enemy's spot and explodes there with
/// a small radius and a share of the rocket's damage, the same for all it hits.
class SmallMissle final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Starts the jump to the point.
    void SetTarget(Vec3 target);

    /// Those of the rocket that threw it.
    Ref<IDamageSource> Source;
    float Damage = 0;
    bool IsCritical = false;

private:
    static constexpr float JumpHeight = 7;
    static constexpr float ShortestJump = 0.75f;  // Seconds.
    static constexpr float LongestJump = 1.5f;
    static constexpr float RemoveAfterBlast = 3;

    void OnCreate() override;
    void OnFrame() override;

    void Explode();

    float damageMultiplier = 0.25f;  // Its share of the rocket's damage.
    float range = 2;                 // Its blast's radius.
    Template<SceneObject> explosionVFX;
    Ref<SceneObject> visual;
    AudioID explosionSound;

    Vec3 lastPosition;
    bool isExploded = false;
};

}  // namespace Kelvarn::inline Bullets
