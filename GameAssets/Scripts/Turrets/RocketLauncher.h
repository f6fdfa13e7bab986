#pragma once

#include "Engine/Effects/ParticleSystem.h"
#include "GameAssets/Scripts/Audio/AudioID.h"
#include "GameAssets/Scripts/Turrets/Turret.h"

namespace Kelvarn::inline Bullets {
class Missle;
}

namespace Kelvarn::inline Turrets {

/// The rocket launcher: timed salvos of rockets, each flying its own curve to where the first enemy of the
/// stage stood at launch and blasting everything around it. Its tubes follow the enemy nearest the line.
/// Cards add rockets, widen the blast, set the hit burning and make each blast throw small rockets.
class RocketLauncher final : public Turret {
public:
    void Describe(Fields& fields) override;
    EDamageType DamageType() const override { return EDamageType::Fire; }

private:
    void OnCreate() override;
    void OnFrame() override { AimAtNearestEnemy(rotationPivots); }
    bool TryApplyCard(const CardConfig& card) override;
    ChipConfig::ChipTypes ChipType() const override { return ChipConfig::ChipTypes::RocketLauncherDamage; }

    Routine FireSalvos();
    void Fire();

    float fireRate = 0;                           // Seconds between salvos.
    float range = 0;                              // Of each rocket's blast.
    std::vector<Template<Missle>> misslePrefabs;  // One for each tier.
    std::vector<Ref<Transform>> firePivots;       // One in each tier model.
    std::vector<Ref<Transform>> rotationPivots;
    std::vector<Ref<ParticleSystem>> shotVFX;
    AudioID shotSound;

    int bulletsAmount = 1;  // Rockets in a salvo.
    bool isIgnitionEnabled = false;
    int smallRockets = 0;  // Thrown by each blast.
};

}  // namespace Kelvarn::inline Turrets
