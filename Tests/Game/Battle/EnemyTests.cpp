/*
 * Checks an enemy's life on the lane: its health, how hits weaken with distance, crashes, ranged
 * attacks, burning and health bars. The fixture keeps the hero from firing and sets a small wave,
 * so health changes only through what a test does. Tests either place an enemy and hit it
 * directly, or run frames until the hero's health or an event shows that something happened. Time
 * matters in the attack and burn tests, where steps are measured from an earlier moment.
 */
#include "GameAssets/Scripts/Common/Objects.h"
#include "GameAssets/Scripts/Damage/DamageHelper.h"
#include "GameAssets/Scripts/Levels/LevelController.h"
#include "GameAssets/Scripts/UI/HUD/HealthBarHUD.h"
#include "GameAssets/Scripts/UI/Screens/GameplayScreenUI.h"
#include "GameAssets/Scripts/UI/UIController.h"
#include "Tests/Support/BattleTest.h"

namespace Tests {

namespace {

class EnemyTest : public BattleTest {
protected:
    EnemyTest() {
        Write("Parameters/DebugParameters", "disableHeroFire: true");
        // The multiplier comes before the spawn and also applies to enemies that a test places,
        // which is where the last factor of 2 in the health test comes from.
        SetWaves(
            "[{Type: SetHealthMultiplier, HealthMultiplier: 2}, {Type: Spawn, EnemyType: Normal1, Amount: "
            "1}]");
    }

    // Measures a single hit from the health just before it, so the enemy's size and maximum do not
    // matter.
    static float Lost(Enemy& enemy, float hit) {
        const float before = enemy.Health();
        enemy.DealDamage(hit);
        return before - enemy.Health();
    }
};

TEST_F(EnemyTest, HealthGrowsWithDifficultyWaveAndTheSizeOfOrdinaryKinds) {
    SetDifficulty("[{healthMultiplier: 1.5, damageMultiplier: 2}, {}]");
    StartStage();
    const Ref<Enemy> grunt = Place("Grunt", {0, 0, 20});
    const Ref<Enemy> boss = Place("Boss", {0, 0, 20});
    const float size = grunt->GetTransform().LocalScale().x;
    EXPECT_GE(size, Enemy::MinScale);
    EXPECT_LE(size, Enemy::MaxScale);
    // An ordinary enemy's random size scales its health: at size 1 it has 100 * 1.5 * 2 = 300. The
    // boss keeps size 1 and gets 3000.
    EXPECT_NEAR(grunt->MaxHealth(), size * 100 * 1.5f * 2, 1e-3);
    EXPECT_FLOAT_EQ(boss->MaxHealth(), 1000 * 1.5f * 2);
    EXPECT_EQ(boss->GetTransform().LocalScale(), Vec3(1));
}

TEST_F(EnemyTest, HitsWeakenWithDistanceToNothingFiveUnitsBehindTheSpawner) {
    StartStage();
    struct Case {
        float z;
        float lost;
    };
    // The hit fades evenly from full at z 2 to nothing at z 45. Halfway, at 23.5, half of it is
    // left; 60 checks that it never turns negative, and -3 that it never exceeds the full hit.
    for (const Case& test : {Case{2, 100}, Case{-3, 100}, Case{23.5f, 50}, Case{45, 0}, Case{60, 0}}) {
        SCOPED_TRACE(test.z);
        const Ref<Enemy> brute = Place("Brute", {0, 0, test.z});
        EXPECT_NEAR(Lost(*brute, 100), test.lost, 1e-3);
    }
}

TEST_F(EnemyTest, ACrashHurtsTheHeroAndCountsAsARewardedKill) {
    SetWaves("[{Type: Spawn, EnemyType: Normal2, Amount: 1}]");
    StartStage();
    std::vector<bool> deaths;
    EventBus::EnemyDeath.Add(Forever, [&](Enemy&, bool isRewarded) { deaths.push_back(isRewarded); });
    RunUntil([&] { return !deaths.empty(); });
    EXPECT_THAT(deaths, ElementsAre(true));
    EXPECT_FLOAT_EQ(Hero().Health(), 93);
    host.Wait(0.7);
    // The crash removed the only enemy of the wave, so it has to count towards completing the
    // stage as a kill by the hero does.
    EXPECT_TRUE(LevelController::Current()->IsCompleted());
}

TEST_F(EnemyTest, AnAttackerStopsAtItsRangeAndHitsOnItsClipsEventUntilItDies) {
    StartStage();
    const Ref<Enemy> spitter = Place("Spitter", {0, 0, 12});
    // The enemy is sent all the way to the hero, so stopping near z 5 is the work of its attack
    // range.
    spitter->StartMoveToPoint({0, 0, 0});
    RunUntil([&] { return Hero().Health() < 100; });
    EXPECT_NEAR(spitter->Position().z, 5, 0.3);
    EXPECT_FLOAT_EQ(Hero().Health(), 95);
    RunUntil([&] { return Hero().Health() < 95; });
    EXPECT_FLOAT_EQ(Hero().Health(), 90);

    // Killed between the trigger and the blow, it lands no blow.
    host.Wait(0.8);
    spitter->DealDamage(1e6f);
    host.Wait(1);
    EXPECT_FLOAT_EQ(Hero().Health(), 90);
}

TEST_F(EnemyTest, BurnTicksKeepTheEnemysOwnBeatAndANewIgnitionTakesOver) {
    StartStage();
    const Ref<Enemy> brute = Place("Brute", {0, 0, 2});
    const double created = Time::Now();
    std::vector<double> times;
    std::vector<float> amounts;
    const auto runFor = [&](double seconds) {
        // Health is compared after each frame, so a tick is recorded with the time of the frame
        // that showed it.
        for (const double end = Time::Now() + seconds; Time::Now() < end;) {
            const float before = brute->Health();
            host.RunFrames();
            if (brute->Health() == before) continue;
            times.push_back(Time::Now() - created);
            amounts.push_back(before - brute->Health());
        }
    };
    runFor(1);
    brute->SetIgnition(3, Hero(), 2);
    runFor(1);
    brute->SetIgnition(3, Hero(), 5);
    runFor(4);

    // Ticks fall on multiples of 0.65 seconds since creation, not since ignition: burning from
    // second 1 first hurts at 1.3. The new ignition at second 2 raises the damage from 2.6 on and
    // lasts until 5, so there is no tick at 5.2.
    EXPECT_THAT(times, testing::Pointwise(testing::DoubleNear(0.02), {1.3, 1.95, 2.6, 3.25, 3.9, 4.55}));
    EXPECT_THAT(amounts, ElementsAre(2, 2, 5, 5, 5, 5));
}

TEST_F(EnemyTest, TheBossTakesTheStageBarAndAMiniBossGetsAFollowingBar) {
    StartStage();
    const Ref<Enemy> boss = Place("Boss", {0, 0, 2});
    const Ref<StageHealthBarHUD> bar =
        Global::UIController()->GetScreen<GameplayScreenUI>()->StageHealthBarHUD();
    EXPECT_TRUE(bar->Object().IsActive());
    boss->DealDamage(1e6f);
    EXPECT_FALSE(bar->Object().IsActive());

    const Ref<Enemy> brute = Place("Brute", {0, 0, 2});
    const auto bars = [] {
        return Global::UIController()->HUDLayer().FindAllInChildren<HealthBarHUD>().size();
    };
    EXPECT_EQ(bars(), 1u);
    brute->DealDamage(1e6f);
    // The following bar needs a frame to go, while the stage bar above is hidden as soon as the
    // boss dies.
    host.RunFrames();
    EXPECT_EQ(bars(), 0u);
}

}  // namespace

}  // namespace Tests
