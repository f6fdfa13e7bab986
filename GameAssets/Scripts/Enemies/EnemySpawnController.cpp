/*
 * Runs a stage's wave scripts as coroutines that create enemies and wait between them. OnCreate
 * takes copies of the scripts and the slot table, and OnFirstFrame starts one routine for the main
 * script and, if switched on, a second for the additional one. Both routines share totalEnemies,
 * deadEnemies and healthMultiplier, so a multiplier step in either script changes the value for
 * both. Only the main routine waits for the deaths and raises EnemiesDefeated, so stopping it
 * earlier means that the event stays silent.
 */
#include "GameAssets/Scripts/Enemies/EnemySpawnController.h"

#include "GameAssets/Scripts/Enemies/Enemy.h"
#include "GameAssets/Scripts/EventBus.h"
#include "GameAssets/Scripts/GameController.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Heroes/HeroController.h"
#include "GameAssets/Scripts/Levels/LevelsParameters.h"

namespace Kelvarn::inline Enemies {

namespace {

// Half a turn about the vertical axis, given to scripted and forced enemies alike.
const Quat FacingTheLine = FromEuler({0, 180, 0});

}  // namespace

const ComponentRegistration<EnemySpawnController> registration;

void EnemySpawnController::Describe(Fields& fields) {
    fields("lateralLimit", lateralLimit);
    fields("initialInterval", initialInterval);
    fields("_spawnPoints", _spawnPoints);
    fields("forceSpawnPoint", forceSpawnPoint);
    fields("_useAdditionalSpawn", _useAdditionalSpawn);
    fields("_additionalSpawnPoint", _additionalSpawnPoint, Optional);
    fields("_additionalFinishPoint", _additionalFinishPoint, Optional);
    fields("_additionalInitialInterval", _additionalInitialInterval);
    fields("_finishPoints", _finishPoints);
    // PlayScript indexes the spawn points and GetFinishPoint falls back on the first finish point,
    // both without a check for an empty list.
    fields.Require(!_spawnPoints.empty(), "_spawnPoints", "needs a point");
    fields.Require(!_finishPoints.empty(), "_finishPoints", "needs a point");
    // The two points are optional on their own, but PlayScript(true) dereferences both.
    fields.Require(!_useAdditionalSpawn || (_additionalSpawnPoint && _additionalFinishPoint),
                   "_useAdditionalSpawn", "needs both additional points");
}

void EnemySpawnController::OnCreate() {
    current = this;
    actions = Global::LevelsParameters()->Waves();
    _additionalWaves = Global::LevelsParameters()->AdditionalWaves();
    enemies = Global::GameController()->GetCurrentLevelConfig()->Enemies();
}

void EnemySpawnController::OnEnable() {
    EventBus::LevelCompleted.Add(this, &EnemySpawnController::Disable);
    EventBus::LevelFailed.Add(this, &EnemySpawnController::Disable);
}

void EnemySpawnController::OnDisable() {
    EventBus::LevelCompleted.Remove(this);
    EventBus::LevelFailed.Remove(this);
}

void EnemySpawnController::OnFirstFrame() {
    // The main script goes first because it assigns totalEnemies, while the additional one adds to
    // it.
    StartRoutine(PlayScript(false));
    if (_useAdditionalSpawn) StartRoutine(PlayScript(true));
    if (const Ref<HeroController> hero = HeroController::Current())
        hero->Death.Add(this, &EnemySpawnController::Disable);
}

void EnemySpawnController::OnDestroy() {
    // Another controller may already have put itself here in its OnCreate, and that one must stay
    // current.
    if (current == Ref(this)) current = nullptr;
}

int EnemySpawnController::CountSpawns(const std::vector<EnemySpawnInfo>& script) const {
    int count = 0;
    for (const EnemySpawnInfo& step : script) {
        if (step.Type != ActionType::Spawn) continue;
        const LevelEnemyInfo* info = enemies.GetEnemyInfo(step.EnemyType);
        // The same test as in PlayScript, so that the total matches what is really created. With 5
        // spawns of a filled slot and 3 of an empty one the result is 5; counting 8 would leave
        // the main script waiting forever.
        if (info && info->Enemy) count += step.Amount;
    }
    return count;
}

void EnemySpawnController::Spawn(const Template<Enemy>& enemy, Vec3 spawnPosition, Vec3 finishPosition) {
    const Ref<Enemy> created = enemy.Create({.position = spawnPosition, .rotation = FacingTheLine});
    created->StartMoveToPoint(finishPosition);
    created->Death.Add(this, &EnemySpawnController::OnEnemyDeath);
}

// No Death listener is added, so this enemy's death does not raise deadEnemies and cannot end the
// stage early. It is not sent to a finish point here either.
void EnemySpawnController::ForceSpawn(const EnemyConfig& enemy) {
    enemy.Prefab().Create({.position = forceSpawnPoint->Position(), .rotation = FacingTheLine});
}

Ref<Transform> EnemySpawnController::GetFinishPoint() const {
    const auto index = static_cast<std::size_t>(currentSpawnPointNumber);
    // Pairs finish points with spawn points by index. With 3 spawn points and 2 finish points,
    // spawn point 2 has no partner and uses finish point 0.
    return index < _finishPoints.size() ? _finishPoints[index] : _finishPoints.front();
}

Routine EnemySpawnController::PlayScript(bool isAdditional) {
    const std::vector<EnemySpawnInfo>& script = isAdditional ? _additionalWaves : actions;
    float interval = initialInterval;
    if (isAdditional) {
        co_await Seconds(_additionalInitialInterval);
        // The additional script does not use initialInterval: its enemies follow without a pause
        // until a ChangeInterval step sets one.
        interval = 0;
        totalEnemies += CountSpawns(script);
    } else {
        totalEnemies = CountSpawns(script);
    }

    for (const EnemySpawnInfo step : script) {
        if (step.Type == ActionType::SetHealthMultiplier) {
            healthMultiplier = step.HealthMultiplier;
        } else if (step.Type == ActionType::ChangeInterval) {
            interval = step.Interval;
        } else if (step.Type == ActionType::Spawn) {
            for (int i = 0; i < step.Amount; ++i) {
                const LevelEnemyInfo* info = enemies.GetEnemyInfo(step.EnemyType);
                // Skips the wait below as well, so an empty slot takes no time in the script.
                if (!info || !info->Enemy) continue;
                if (isAdditional) {
                    Spawn(info->Enemy->Prefab(), _additionalSpawnPoint->Position(),
                          _additionalFinishPoint->Position());
                } else {
                    // Advances before use, so with 3 points the order is 1, 2, 0, 1. With a single
                    // point the number wraps to 0 each time.
                    ++currentSpawnPointNumber;
                    if (currentSpawnPointNumber >= static_cast<int>(_spawnPoints.size()))
                        currentSpawnPointNumber = 0;
                    const Transform& point = *_spawnPoints[static_cast<std::size_t>(currentSpawnPointNumber)];
                    Spawn(info->Enemy->Prefab(), point.Position(), GetFinishPoint()->Position());
                }
                // Also runs after the last enemy of a step, which keeps the gap between steps.
                // With Amount 3 and an interval of 2, enemies come at 0, 2 and 4 seconds and the
                // next step begins at 6.
                co_await Seconds(interval);
            }
        }
    }
    if (isAdditional) co_return;

    // From the next frame on, so that a script that spawns nothing is heard by those who listen from their
    // first frame too.
    co_await NextFrame();
    // Compares the members themselves, not copies, so enemies that the additional script adds to
    // the total during this wait are waited for too.
    co_await Until([this] { return deadEnemies >= totalEnemies; });
    EnemiesDefeated.Raise();
}

}  // namespace Kelvarn::inline Enemies
