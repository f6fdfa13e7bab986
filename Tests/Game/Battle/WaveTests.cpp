/*
 * Checks how wave scripts turn into enemies: when and where they spawn, how tough they are, and
 * how many the stage expects before it counts as won. The tests replace the script, start a stage,
 * let game time pass and then look at the spawner's total, the list of enemies or the completion
 * flag. The expected total and the number alive are separate figures, and several tests depend on
 * the difference. A side script with its own starting delay is covered by a derived fixture.
 */
#include "GameAssets/Scripts/Common/Objects.h"
#include "GameAssets/Scripts/Enemies/EnemySpawnController.h"
#include "GameAssets/Scripts/Levels/LevelController.h"
#include "Tests/Support/BattleTest.h"

namespace Tests {

namespace {

class WaveTest : public BattleTest {
protected:
    static EnemySpawnController& Spawner() { return *EnemySpawnController::Current(); }

    // Strikes those alive at this moment and does not wait for more, so a test has to let the
    // script spawn its enemies first.
    static void KillAll() {
        for (const Ref<Enemy>& enemy : LiveEnemies()) enemy->DealDamage(1e6f);
    }
};

class WaveTotalTest : public WaveTest, public testing::WithParamInterface<bool> {};

TEST_P(WaveTotalTest, TheStageWaitsForTheEnemiesThatItsScriptCreates) {
    const bool hasBoss = GetParam();
    SetStageEnemies(hasBoss ? "[{Type: Normal1, Enemy: Battle.Grunt}, {Type: Boss, Enemy: Battle.Boss}]"
                            : "[{Type: Normal1, Enemy: Battle.Grunt}]");
    // An interval is spent after a spawn, not before it. Five grunts take 5 * 0.5 = 2.5 seconds,
    // and the boss then appears at once, within the 2.6 seconds waited below; a gap of 2 seconds
    // ahead of it would come too late.
    SetWaves(R"([{Type: ChangeInterval, Interval: 0.5}, {Type: Spawn, EnemyType: Normal1, Amount: 5},
                 {Type: ChangeInterval, Interval: 2}, {Type: Spawn, EnemyType: Boss, Amount: 1}])");
    StartStage();
    EXPECT_EQ(Spawner().TotalEnemies(), hasBoss ? 6 : 5);

    // The boss step costs no time when there is no boss.
    host.Wait(2.6);
    EXPECT_EQ(LiveEnemies().size(), hasBoss ? 6u : 5u);
    KillAll();
    RunUntil([] { return LevelController::Current()->IsCompleted(); });
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutBoss, WaveTotalTest, testing::Bool());

TEST_F(WaveTest, ASlotThatTheStageLacksNeitherSpawnsNorHoldsTheStageOpen) {
    SetStageEnemies("[{Type: Normal1, Enemy: Battle.Grunt}]");
    // Of the five enemies scripted, the three Attackers have no entry in the stage. They are
    // reported as an error and left out of the total, so two kills are enough to win.
    SetWaves("[{Type: Spawn, EnemyType: Normal1, Amount: 2}, {Type: Spawn, EnemyType: Attacker, Amount: 3}]");
    StartStage();
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("Stages.Stage has no enemy for Attacker")));
    EXPECT_EQ(Spawner().TotalEnemies(), 2);
    host.Wait(0.5);
    KillAll();
    host.Wait(0.2);
    EXPECT_TRUE(LevelController::Current()->IsCompleted());
}

TEST_F(WaveTest, SpawnPointsTakeTurnsFromTheSecondAndEnemiesHeadForTheirFinish) {
    SetWaves("[{Type: ChangeInterval, Interval: 0.1}, {Type: Spawn, EnemyType: Normal1, Amount: 4}]");
    StartStage();
    host.Wait(0.5);
    std::vector<float> xs;
    for (const Ref<Enemy>& enemy : Objects<Enemy>::GetList()) xs.push_back(enemy->Position().x);
    // The spawn points stand at x = -2, 0 and 2. Starting from the second gives 0, 2, then -2, and
    // the fourth enemy is back at 0.
    EXPECT_THAT(xs, ElementsAre(0, 2, -2, 0));
    EXPECT_EQ(Spawner().GetFinishPoint()->Position(), Vec3(0, 0, 0));
}

TEST_F(WaveTest, AHealthStepToughensOnlyTheEnemiesMadeAfterIt) {
    SetWaves(R"([{Type: ChangeInterval, Interval: 0.2}, {Type: Spawn, EnemyType: Normal1, Amount: 1},
                 {Type: SetHealthMultiplier, HealthMultiplier: 1.5}, {Type: Spawn, EnemyType: Normal1, Amount: 1}])");
    StartStage();
    host.Wait(0.5);
    const auto& enemies = Objects<Enemy>::GetList();
    ASSERT_EQ(enemies.size(), 2u);
    // Health varies with an enemy's size, so dividing by the scale leaves a figure that can be
    // compared: 100 before the step and 100 * 1.5 = 150 after it.
    const auto healthPerScale = [](const Enemy& enemy) {
        return enemy.MaxHealth() / enemy.GetTransform().LocalScale().x;
    };
    EXPECT_NEAR(healthPerScale(*enemies[0]), 100, 0.01);
    EXPECT_NEAR(healthPerScale(*enemies[1]), 150, 0.01);
}

class AdditionalWaveTest : public WaveTest {
protected:
    // Derives a lane that switches the side script on with a delay of 1 second. The second
    // argument of SetWaves is that side script.
    AdditionalWaveTest() {
        Write("Battle/SideLane", R"(
use: Battle/Lane
set: {Waves: {EnemySpawnController: {_useAdditionalSpawn: true, _additionalInitialInterval: 1}}})");
        SetLane("Battle/SideLane");
        SetWaves("[{Type: Spawn, EnemyType: Normal1, Amount: 1}]",
                 "[{Type: ChangeInterval, Interval: 0.2}, {Type: Spawn, EnemyType: Normal1, Amount: 2}]");
    }
};

TEST_F(AdditionalWaveTest, TheSideScriptAddsItsEnemiesWhenItBegins) {
    StartStage();
    EXPECT_EQ(Spawner().TotalEnemies(), 1);
    host.Wait(1.5);
    // The side script begins at 1 second and its two enemies are 0.2 seconds apart, so both are
    // out by 1.5. The total rises from 1 to 3 only when it begins.
    EXPECT_EQ(Spawner().TotalEnemies(), 3);
    const auto& enemies = Objects<Enemy>::GetList();
    ASSERT_EQ(enemies.size(), 3u);
    EXPECT_EQ(enemies[2]->Position().x, 4);
}

TEST_F(AdditionalWaveTest, ClearingTheMainScriptFirstWinsBeforeTheSideScriptBegins) {
    StartStage();
    // This comes before the first second is over, while the total is still 1, so a single kill
    // wins and the side enemies must not appear later.
    KillAll();
    host.Wait(1.5);
    EXPECT_TRUE(LevelController::Current()->IsCompleted());
    EXPECT_THAT(LiveEnemies(), IsEmpty());
}

TEST_F(WaveTest, DevelopersSpawnEnemiesThatTheStageDoesNotCount) {
    SetWaves("[{Type: Spawn, EnemyType: Normal1, Amount: 1}]");
    StartStage();
    Spawner().ForceSpawn(*Asset::Load<EnemyConfig>("Battle.Walker"));
    host.RunFrames();
    ASSERT_EQ(LiveEnemies().size(), 2u);
    // Two enemies are alive but the total is 1, so one kill has to complete the stage.
    LiveEnemies()[0]->DealDamage(1e6f);
    host.Wait(0.2);
    EXPECT_TRUE(LevelController::Current()->IsCompleted());
}

}  // namespace

}  // namespace Tests
