#pragma once

#include "Engine/Effects/LineRenderer.h"
#include "Engine/Effects/ParticleSystem.h"
#include "GameAssets/Scripts/Audio/AudioID.h"
#include "GameAssets/Scripts/Turrets/Turret.h"

namespace Kelvarn::inline Turrets {

/// The railgun: every so often a short burst of shots, each an instant beam from every active muzzle that
/// strikes all enemies along a straight line across the lane, and leaves a streak that fades. Cards add
/// beams that ricochet from a struck enemy to one not yet struck, blasts around every enemy struck, more
/// shots a burst, and raise its own critical values.
class Railgun final : public Turret {
public:
    void Describe(Fields& fields) override;
    EDamageType DamageType() const override { return EDamageType::Physical; }

private:
    void OnCreate() override;
    void OnFrame() override { AimAtNearestEnemy(rotationPivots); }
    bool TryApplyCard(const CardConfig& card) override;
    ChipConfig::ChipTypes ChipType() const override { return ChipConfig::ChipTypes::RailgunDamage; }

    Routine FireBursts();
    void Fire();

    /// Strikes every enemy on the line from `start` along `direction`, both taken flat at shot height, but
    /// `excluded`, and draws the beam. The enemies struck, nearest first.
    std::vector<Ref<Enemy>> LaunchBeam(Vec3 start, Vec3 direction, float shotDamage, bool isCritical,
                                       const Enemy* excluded);

    /// The tier's streak, from the start along 100 times `direction`; it narrows away and is gone.
    void DrawBeam(Vec3 start, Vec3 direction);

    /// Each enemy struck bursts and hurts those around it, never itself.
    void Explode(const std::vector<Ref<Enemy>>& struck, float shotDamage, bool isCritical);

    float fireRate = 0;       // Seconds from the end of one burst to the next,
    float beamsInterval = 0;  // and between the shots of a burst.
    float explosionRange = 0;
    float explosionDamageMultiplier = 0;     // A blast's damage as a share of the shot's.
    std::vector<Ref<Transform>> firePivots;  // Every active one fires; a tier model may hold several.
    std::vector<Ref<Transform>> rotationPivots;
    AudioID shotSound;
    std::vector<Ref<ParticleSystem>> shotVFX;
    std::vector<Ref<LineRenderer>> lineTemplates;  // One for each tier, kept switched off.
    float beamsDuration = 0;                       // Seconds a streak takes to fade.
    Template<Transform> explosionTemplate;         // Fits a radius of 1 at scale 1, and ends itself.
    Template<Transform> hitVFX;                    // Where a beam strikes an enemy, if anything; ends itself.

    int beams = 1;      // Shots a burst.
    int ricochets = 0;  // After each muzzle's beam, each from one that the beam before it struck.
    bool isExplosionEnabled = false;
};

}  // namespace Kelvarn::inline Turrets
