/*
 * Names the fields of an enemy kind, states the limits they must meet, and can ask the current
 * spawner to place one such enemy. Without a spawner that request does nothing.
 */
#include "GameAssets/Scripts/Enemies/EnemyConfig.h"

#include "GameAssets/Scripts/Enemies/Enemy.h"
#include "GameAssets/Scripts/Enemies/EnemySpawnController.h"

namespace Kelvarn::inline Enemies {

void EnemyConfig::Describe(Fields& fields) {
    fields("id", id);
    fields("title", title);
    fields("icon", icon);
    fields("description", description);
    fields("type", type);
    fields("health", health);
    fields("damage", damage);
    fields("fireRate", fireRate);
    fields("attackRange", attackRange);
    fields("movementSpeed", movementSpeed);
    fields("xpBounty", xpBounty);
    fields("profileXPBounty", profileXPBounty);
    fields("prefab", prefab);
    fields("vulnerability", vulnerability);
    fields("vulnerabilityMultiplier", vulnerabilityMultiplier);
    fields.Require(id > 0, "id", "must be above 0");
    // Enemy divides by its maximum health, which is a product of this value, to fill the bar.
    fields.Require(health > 0, "health", "must be above 0");
    // The attack loop waits this many seconds between triggers, so at zero it would have no pause.
    fields.Require(fireRate > 0, "fireRate", "must be above 0");
}

void EnemyConfig::ForceSpawn() const {
    if (const Ref<EnemySpawnController> spawner = EnemySpawnController::Current()) spawner->ForceSpawn(*this);
}

}  // namespace Kelvarn::inline Enemies
