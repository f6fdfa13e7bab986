#pragma once

#include "Engine/Effects/BeamEffect.h"
#include "Engine/Effects/ParticleSystem.h"
#include "GameAssets/Scripts/Audio/AudioID.h"
#include "GameAssets/Scripts/Turrets/Turret.h"

namespace Kelvarn::inline Turrets {

/// The laser: a beam that stays on for a while and then pauses, burning every enemy along it on a steady
/// tick. While it pauses it turns toward the enemy nearest the line; while it burns it holds still. Cards add
/// a beam reflected off the lane's laser walls, two side beams and up to two beams that sweep the lane.
class Laser final : public Turret {
public:
    void Describe(Fields& fields) override;
    EDamageType DamageType() const override { return EDamageType::Energy; }

    /// Also switches off a beam that is on.
    void Stop() override;

    bool IsFiring() const { return isFiring; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;
    bool TryApplyCard(const CardConfig& card) override;
    ChipConfig::ChipTypes ChipType() const override { return ChipConfig::ChipTypes::LaserDamage; }

    Routine SwitchBeam();
    Routine TickDamage();
    void StartFiring();
    void StopFiring();

    /// Points the beam off the wall that the main beam meets; without a wall it stays off.
    void Reflect(Vec3 forward);

    /// The beam turns across the arc from one side to the other in the time that the beam stays on.
    void Sweep(BeamEffect& beam, float fromAngle, float toAngle);

    /// Every enemy that the ray crosses within the reach of a beam takes the tick's damage.
    void Burn(Vec3 start, Vec3 direction, float tickDamage, bool isCritical);

    std::vector<Ref<BeamEffect>> Beams() const;

    float beamDuration = 0;    // Seconds a beam stays on,
    float interval = 0;        // after a pause of so many seconds.
    float fireRate = 0;        // Seconds between damage ticks.
    float subLasersAngle = 0;  // Degrees from the main beam to either side beam.
    float sweepAngle = 0;      // Degrees to either side that a sweeping beam covers.
    Ref<BeamEffect> laser;
    Ref<BeamEffect> laserReflection;
    Ref<BeamEffect> laserSubLaser1;          // Left,
    Ref<BeamEffect> laserSubLaser2;          // and right.
    Ref<BeamEffect> laserSweepLaser1;        // From left to right,
    Ref<BeamEffect> laserSweepLaser2;        // and back.
    std::vector<Ref<Transform>> firePivots;  // One in each tier model.
    std::vector<Ref<Transform>> rotationPivots;
    AudioID startShotSound;
    AudioID loopSound;
    AudioID endShotSound;
    std::vector<Ref<ParticleSystem>> shotVFX;  // Flashes at the muzzles as a beam comes on.
    Template<SceneObject> hitVFX;              // Where a tick burns an enemy.

    bool isFiring = false;
    Ref<AudioSource> loopSoundObject;
    bool isReflectionEnabled = false;
    bool isSubLasersEnabled = false;
    int sweepLasers = 0;  // Only the first two sweep.
};

}  // namespace Kelvarn::inline Turrets
