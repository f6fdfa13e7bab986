#pragma once

#include "GameAssets/Scripts/Enemies/EnemySpawnInfo.h"
#include "GameAssets/Scripts/Levels/LevelEnemiesInfo.h"

namespace Kelvarn::inline Enemies {

/// Plays a stage's wave scripts: it creates enemies at the spawn points, sends each to its finish point near
/// the defended line, counts the dead and reports once that every expected enemy is dead.
class EnemySpawnController final : public Component {
public:
    void Describe(Fields& fields) override;

    static Ref<EnemySpawnController> Current() { return current; }

    /// The deaths that end the stage: the enemies that the scripts create in this stage.
    int TotalEnemies() const { return totalEnemies; }

    /// The toughness that each new enemy takes on.
    float HealthMultiplier() const { return healthMultiplier; }
    int CurrentSpawnPointNumber() const { return currentSpawnPointNumber; }
    float LateralLimit() const { return lateralLimit; }

    /// Raised once, when the main script has run through and every expected enemy is dead.
    Event<> EnemiesDefeated;

    void Spawn(const Template<Enemy>& enemy, Vec3 spawnPosition, Vec3 finishPosition);

    /// For developers: an enemy that the stage does not wait for.
    void ForceSpawn(const EnemyConfig& enemy);

    /// Stops both scripts.
    void Disable() { StopRoutines(); }

    Ref<Transform> GetFinishPoint() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
    void OnEnemyDeath() { ++deadEnemies; }

    /// The enemies that a script creates here: its spawns of the slots that this stage fills.
    int CountSpawns(const std::vector<EnemySpawnInfo>& script) const;

    /// The main script, which reports the stage cleared when it has run through, or the additional one, which
    /// begins late at a spawn point of its own.
    Routine PlayScript(bool isAdditional);

    float lateralLimit = 0;
    float initialInterval = 0;
    std::vector<Ref<Transform>> _spawnPoints;
    Ref<Transform> forceSpawnPoint;
    bool _useAdditionalSpawn = false;
    Ref<Transform> _additionalSpawnPoint;
    Ref<Transform> _additionalFinishPoint;
    float _additionalInitialInterval = 0;
    std::vector<Ref<Transform>> _finishPoints;
    std::vector<EnemySpawnInfo> actions;
    std::vector<EnemySpawnInfo> _additionalWaves;
    LevelEnemiesInfo enemies;
    int totalEnemies = 0;
    int deadEnemies = 0;
    float healthMultiplier = 1;
    int currentSpawnPointNumber = 0;

    static inline Ref<EnemySpawnController> current;
};

}  // namespace Kelvarn::inline Enemies
