#pragma once

#include "GameAssets/Scripts/Enemies/Enemy.h"
#include "GameAssets/Scripts/Heroes/HeroController.h"
#include "GameAssets/Scripts/Turrets/Turret.h"
#include "Tests/Support/GameTest.h"

namespace Tests {

/// A stage of the test's own: a lane whose spawner stands at z = 40, a hero with one gun, six build places
/// at z = -2, and enemy kinds that stand still unless told to walk. A test sets the waves and numbers it
/// needs, then starts the game, whose new player is put straight into this stage.
class BattleTest : public GameTest {
protected:
    BattleTest();

    /// The main wave script, as a YAML list of steps. By default one grunt comes and stands at the far end,
    /// so that the stage goes on.
    void SetWaves(std::string_view steps, std::string_view additionalSteps = "[]");

    /// The stage's wave slots, as a YAML list; by default each slot has a kind of its own.
    void SetStageEnemies(std::string_view list);

    /// The stage's content, Battle/Lane by default.
    void SetLane(std::string_view path) { lane = path; }

    /// Templates of the lane's turret controller, as "laserPrefab: Battle/Laser, ...". By default every build
    /// card builds the machine gun Battle/Gun, of the kind Battle.Gun with 10 damage, which fires straight
    /// every second. Turrets make no critical hits unless a test writes Parameters/TurretsParameters.
    void SetTurrets(std::string_view controllerFields);

    /// The difficulty table, as a YAML list of at least two entries.
    void SetDifficulty(std::string_view list) { difficulty = list; }

    /// The normal stages' reward table, as a YAML list of entries.
    void SetRewards(std::string_view list) { rewards = list; }

    /// Hero numbers, as YAML fields "name: value, ..." over the defaults: health 100, damage 10, a shot every
    /// 0.5 s, no critical hits, and 10 levels of 1000 experience each.
    void SetHero(std::string_view fields);

    /// Starts the game and runs until the stage's first frame has passed.
    void StartStage(std::string_view progress = {});

    /// Starts a stage that goes on with nobody on the field: its waves bring one grunt, which is taken away
    /// at once, and then wait long for the next.
    void StartEmptyStage();

    /// An enemy of a kind of Battle.yaml (Grunt, Walker, Spitter, Brute, Boss) that the stage does not wait
    /// for.
    static Ref<Enemy> Place(std::string_view kind, Vec3 position);

    /// Hands the card to the turret controller, as the hero does, and taps the place of that index, as the
    /// player does. The turret built there, if any.
    Ref<Turret> Build(const CardConfig& card, std::size_t slot);

    /// The card of that name in the test's own file "Cards".
    static const CardConfig& Card(std::string_view name);

    static HeroController& Hero() { return *HeroController::Current(); }
    static std::vector<Ref<Enemy>> LiveEnemies();

    /// The health that the enemy has lost.
    static float Lost(const Enemy& enemy) { return enemy.MaxHealth() - enemy.Health(); }
    static float Lost(const Ref<Enemy>& enemy) { return Lost(*enemy); }

private:
    std::string waves = "[{Type: Spawn, EnemyType: Normal1, Amount: 1}]";
    std::string additionalWaves = "[]";
    std::string lane = "Battle/Lane";
    std::map<std::string, std::string> turrets;
    std::string difficulty = "[{}, {}]";
    std::string rewards = "[{Rewards: [{Currency: Soft, Amount: 250}]}]";
    std::string stageEnemies =
        "[{Type: Normal1, Enemy: Battle.Grunt}, {Type: Normal2, Enemy: Battle.Walker}, "
        "{Type: Attacker, Enemy: Battle.Spitter}, {Type: MiniBoss, Enemy: Battle.Brute}, "
        "{Type: Boss, Enemy: Battle.Boss}]";
};

}  // namespace Tests
