#pragma once

#include "Engine/Effects/ParticleSystem.h"
#include "GameAssets/Scripts/Audio/AudioID.h"
#include "GameAssets/Scripts/Turrets/Turret.h"

namespace Kelvarn::inline Bullets {
class SlowDownField;
}

namespace Kelvarn::inline Turrets {

/// The inhibitor: at each shot it sends a frost field to where the enemy nearest the line stands, which
/// slows the ordinary enemies in it and hurts all of them with this turret's damage. Cards widen the fields,
/// make them last, make them explode as they end and send a second one to another enemy.
class Inhibitor final : public Turret {
public:
    void Describe(Fields& fields) override;
    EDamageType DamageType() const override { return EDamageType::Ice; }

private:
    // Fields leave the muzzle at the height at which shots are hit-tested.
    static constexpr float ShotHeight = 0.625f;

    void OnCreate() override;
    void OnFrame() override { AimAtNearestEnemy(rotationPivots); }
    bool TryApplyCard(const CardConfig& card) override;
    ChipConfig::ChipTypes ChipType() const override { return ChipConfig::ChipTypes::InhibitorDamage; }

    Routine Shoot();
    void Fire();
    void SendField(Vec3 from, Vec3 to);

    float fieldDuration = 0;  // Seconds that a planted field lasts.
    float fieldRange = 0;     // A field's radius.
    float fireRate = 0;       // Seconds between shots.
    float maxDistance = 0;
    float movementSpeedMultiplier = 1;                          // On the speed of an enemy in a field.
    std::vector<Template<SlowDownField>> slowDownFieldPrefabs;  // One for each tier.
    std::vector<Ref<Transform>> firePivots;                     // One in each tier model.
    std::vector<Ref<Transform>> rotationPivots;
    AudioID shotSound;
    std::vector<Ref<ParticleSystem>> shotVFX;

    bool isExplosionEnabled = false;
    bool isAdditionalSlowdownFieldEnabled = false;
};

}  // namespace Kelvarn::inline Turrets
