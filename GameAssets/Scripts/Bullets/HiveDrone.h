#pragma once

#include "Engine/Effects/ParticleSystem.h"
#include "GameAssets/Scripts/Audio/AudioID.h"
#include "GameAssets/Scripts/Damage/IDamageSource.h"

namespace Kelvarn::inline Enemies {
class Enemy;
}

namespace Kelvarn::inline Bullets {

class HiveDroneBullet;

/// A drone of the hive. Spawned, it waits where it was made; launched, it hovers above an enemy, circling it,
/// and stings it with bursts of bullets. After its last burst, or once no enemy is left to hunt, it falls and
/// bursts. A first-type drone may turn into a second-type one after its third burst.
class HiveDrone final : public Component {
public:
    /// The types, weakest first; each is the index of its template in the hive.
    static constexpr int FirstType = 0;
    static constexpr int SecondType = 1;
    static constexpr int ThirdType = 2;

    /// A first-type drone that evolves does so after this many bursts.
    static constexpr int EvolveAfterShots = 3;

    void Describe(Fields& fields) override;

    /// Set by the hive that spawns it, before it is launched.
    Ref<IDamageSource> Source;
    float Damage = 0;  // Of each bullet, with the critical roll made at the spawn.
    int Shots = 0;     // Bursts before it falls.
    int BulletsPerShot = 1;
    int DroneType = FirstType;
    float AttackInterval = 1;  // Seconds between bursts.
    bool IsEvolveTo2 = false;

    bool IsActive() const { return isActive; }
    bool IsDying() const { return isDying; }
    int ShotsFired() const { return shotsFired; }

    /// Launches it at the enemy nearest to it.
    void ActivateDrone();

    void PlayLevelUpEffect() { droneLevelUpEffect->Play(); }

private:
    // The enemies nearest to it among which it picks a new target at random.
    static constexpr std::size_t TargetChoices = 5;

    void OnFirstFrame() override;
    void OnFrame() override;

    Routine Attack();
    void Fire();
    bool TryEvolve();
    void DieWithFall();
    Routine Explode(float delay);
    void GrowToTypeSize();
    Vec3 RandomPatrolOffset() const;
    Ref<Enemy> RandomNearbyEnemy() const;
    bool HasTarget() const;

    Ref<SceneObject> droneModel;     // Hidden in the template; it grows in on the first frame.
    float scaleMultiplier = 1;       // Of the model once launched.
    Vec2 droneSpawnHeight{2.5f, 4};  // Range of the hover height above the target.
    float followDistance = 2;        // Away from the target, on the level.
    float movementSpeed = 5;
    float switchTargetInterval = 1.5f;  // Seconds between looks for a nearer enemy.
    Vec2 patrolRadius{1.5f, 3};
    float patrolChangeInterval = 1;  // The longest that it keeps to one side of the target, in seconds.
    Template<HiveDroneBullet> bulletPrefab;
    Ref<Transform> laserOrigin;
    AudioID fireSound;
    Ref<ParticleSystem> fireEffect;
    Ref<ParticleSystem> brokenDroneEffect;
    Ref<ParticleSystem> droneLevelUpEffect;
    Template<SceneObject> explosionEffect;

    Ref<Enemy> target;
    int shotsFired = 0;
    float timeSinceLastTargetSwitch = 0;
    float timeSinceLastPatrolUpdate = 0;
    float nextPatrolTime = 0;
    Vec3 patrolOffset;
    bool isDying = false;
    float heightOffset = 0;
    bool isActive = false;
    Vec3 initialScale{1};
    bool isDroneScaled = false;
};

}  // namespace Kelvarn::inline Bullets
