#pragma once

#include "GameAssets/Scripts/Common/Basics.h"
#include "GameAssets/Scripts/Damage/EDamageType.h"
#include "GameAssets/Scripts/Enemies/EEnemyType.h"

namespace Kelvarn::inline Enemies {

class Enemy;

/// One kind of enemy: its numbers before a stage's difficulty, its looks and its weakness.
class EnemyConfig final : public Asset {
public:
    void Describe(Fields& fields) override;

    int ID() const { return id; }
    const std::string& Title() const { return title; }
    Ref<const Sprite> Icon() const { return icon; }
    const std::string& Description() const { return description; }
    EEnemyType Type() const { return type; }
    float Health() const { return health; }

    /// Of each blow on the hero.
    float Damage() const { return damage; }

    /// Seconds between attacks.
    float FireRate() const { return fireRate; }

    /// How far in front of the defended line it stops.
    float AttackRange() const { return attackRange; }
    float MovementSpeed() const { return movementSpeed; }
    int XPBounty() const { return xpBounty; }
    int ProfileXPBounty() const { return profileXPBounty; }
    const Template<Enemy>& Prefab() const { return prefab; }
    EDamageType Vulnerability() const { return vulnerability; }
    float VulnerabilityMultiplier() const { return vulnerabilityMultiplier; }

private:
    /// Puts one at the spawner's developer point, outside the stage's count.
    void ForceSpawn() const;

    int id = 0;
    std::string title;
    Ref<const Sprite> icon;
    std::string description;
    EEnemyType type{};
    float health = 0;
    float damage = 0;
    float fireRate = 0;
    float attackRange = 0;
    float movementSpeed = 0;
    int xpBounty = 0;
    int profileXPBounty = 0;
    Template<Enemy> prefab;
    EDamageType vulnerability{};
    float vulnerabilityMultiplier = 1;
};

}  // namespace Kelvarn::inline Enemies
