#pragma once

#include "Engine/Effects/ParticleSystem.h"
#include "GameAssets/Scripts/Audio/AudioID.h"
#include "GameAssets/Scripts/Turrets/Turret.h"

namespace Kelvarn::inline Bullets {
class Bullet;
}

namespace Kelvarn::inline Turrets {

/// The machine gun: timed volleys of straight bullets along its barrel, which follows the enemy nearest the
/// line. Cards add bullets to a volley, shells, ricochets and explosions.
class ShootingTurret final : public Turret {
public:
    void Describe(Fields& fields) override;
    EDamageType DamageType() const override { return EDamageType::Physical; }

private:
    void OnCreate() override;
    void OnFrame() override { AimAtNearestEnemy(rotationPivots); }
    bool TryApplyCard(const CardConfig& card) override;
    ChipConfig::ChipTypes ChipType() const override { return ChipConfig::ChipTypes::ShootingTurretDamage; }

    Routine FireVolleys();
    void Fire();

    float fireRate = 0;     // Seconds between volleys.
    int shells = 0;         // Sprayed by each hit.
    float shellsAngle = 0;  // Half the spray's width, in degrees.
    float fireAngle = 0;    // Degrees to either side of the second and third bullet of a volley.
    float explosionRange = 0;
    std::vector<Template<Bullet>> bulletPrefabs;  // One for each tier.
    std::vector<Ref<Transform>> firePivots;       // One in each tier model.
    std::vector<Ref<Transform>> rotationPivots;
    AudioID shotSound;
    std::vector<Ref<ParticleSystem>> shotVFX;

    int bulletsAmount = 1;
    int bulletsPenetrations = 1;
    int ricochets = 0;
    bool isExplosionEnabled = false;
};

}  // namespace Kelvarn::inline Turrets
