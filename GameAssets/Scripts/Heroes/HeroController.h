#pragma once

#include "Engine/Animation/Animator.h"
#include "GameAssets/Scripts/Audio/AudioID.h"
#include "GameAssets/Scripts/Cards/CardConfig.h"
#include "GameAssets/Scripts/Damage/IDamageSource.h"
#include "GameAssets/Scripts/Heroes/HeroGun.h"
#include "GameAssets/Scripts/Heroes/HeroParameters.h"

namespace Kelvarn::inline Heroes {

/// The player's hero in a stage. It moves along the defended line as the player drags, turns to the enemy
/// nearest the line and fires from its guns in turn. It carries the run's experience and levels, takes the
/// hero's upgrade cards, and its death ends the stage.
class HeroController final : public Component, public IDamageSource {
public:
    static constexpr float GunsRotationSpeed = 5;

    void Describe(Fields& fields) override;

    /// The hero of the stage being played; the last one made.
    static Ref<HeroController> Current() { return current; }

    float MaxHealth() const { return maxHealth; }
    float Health() const { return health; }
    bool IsDead() const { return isDead; }
    int Level() const { return level; }
    EDamageType DamageType() const override { return EDamageType::Normal; }

    /// Takes a card of its own, or hands it to the turrets.
    void ApplyCard(const CardConfig& card);

    void DealDamage(float value);

    Event<> LevelIncreased;
    Event<> Death;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;

    /// The bullets' tier, from 0, which rises after the fourth and the eighth card.
    int BulletTier() const { return std::min(cards / 4, 2); }
    const Template<Bullet>& BulletPrefab() const {
        return bulletPrefabs[static_cast<std::size_t>(BulletTier())];
    }

    Routine Shooting();
    void Fire();
    void Disable();
    void Die();
    void OnEnemyDeath(Enemy& enemy, bool isRewarded);
    void AddXP(int amount);
    int NeededXP() const;
    Ref<Transform> FindNearestTarget() const;
    void TurnTowards(Ref<Transform> target);

    // For developers: they change the numbers as the cards do, but count no card.
    void AddBullets(int amount) { bulletsAmount += amount; }
    void MultiplyDamage(float factor) { damage *= factor; }
    void AddBulletsPenetration(int amount) { bulletsPenetrations += amount; }
    void AddBulletsExplosionChance(float chance);
    void AddBulletsExplosionRange(float factor) { bulletsExplosionRange *= factor; }
    void ReduceFireRate(float factor) { fireRate /= factor; }
    void LevelUp();

    float inputSensitivity = 0;
    float movementSpeed = 0;
    float lateralLimit = 0;
    float movementSpeedSmoothSpeed = 0;
    Ref<Animator> animationController;
    std::vector<Ref<HeroGun>> guns;
    std::vector<Template<Bullet>> bulletPrefabs;  // One for each tier.
    AudioID shotSound;

    Ref<const HeroParameters> parameters;
    Vec3 targetPosition;
    int currentGunIndex = 0;
    int xp = 0;
    int level = 1;
    float maxHealth = 0;
    float health = 0;
    bool isDead = false;
    float damage = 0;
    int bulletsPenetrations = 1;
    int bulletsAmount = 1;
    bool isSubBulletsEnabled = false;
    bool isExtraSubBulletsEnabled = false;
    bool isBulletsExplosionEnabled = false;
    float bulletsExplosionChance = 0;
    float bulletsExplosionRange = 0;
    bool isActive = true;
    float criticalChance = 0;
    float criticalDamage = 1;
    float fireRate = 0;
    int cards = 0;
    Ref<Transform> nearestTarget;
    RoutineHandle shooting;

    static inline Ref<HeroController> current;
};

}  // namespace Kelvarn::inline Heroes
