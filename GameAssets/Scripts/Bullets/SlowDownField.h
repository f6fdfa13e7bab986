#pragma once

#include "GameAssets/Scripts/Audio/AudioID.h"

namespace Kelvarn::inline Turrets {
class Inhibitor;
}

namespace Kelvarn::inline Bullets {

/// The inhibitor's frost field. It flies straight to the point where its target stood and plants itself
/// there for a while: ordinary enemies inside are slowed, and everything inside is hurt at a steady beat.
/// Then it shrinks away, exploding first if its turret has the card for it. Once its turret is gone it hurts
/// nobody, but it still lets go of those it slowed.
class SlowDownField final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Starts the flight to the point; the turret sets the values below right after.
    void SetTarget(Vec3 position);

    bool IsPlanted() const { return isPlanted; }

    /// Read when it plants, so that a planted field keeps what it was given.
    Ref<Inhibitor> Source;
    float Range = 0;
    float Duration = 0;  // Seconds that it stays planted.
    float MovementSpeedMultiplier = 1;
    bool IsExplosionEnabled = false;

private:
    static constexpr float PopInSeconds = 0.25f;
    static constexpr float PlantPopInSeconds = 0.5f;
    static constexpr float ShrinkSeconds = 0.25f;

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    void Plant();
    Routine DealDamage(float range);
    void End();
    void Explode(float range);
    void ReleaseAll();

    float fireRate = 0;  // Seconds between damage ticks.
    float speed = 0;     // Of the flight, in units a second.
    Ref<SceneObject> flyVFX;
    Ref<Transform> fieldVFX;  // At scale 1 it covers a radius of 1.
    float explosionDamageMultiplier = 1;
    Template<SceneObject> explosionVFX;  // Its size at scale 1 is a blast of radius 1.
    AudioID explosionSound;
    bool isPlanted = false;

    // What it was given, as it stood at planting.
    float range = 0;
    float multiplier = 1;
    bool isExplosionEnabled = false;
};

}  // namespace Kelvarn::inline Bullets
