#include "Tests/Support/BattleTest.h"

namespace Tests {

namespace {

/// The game's own enemy kinds, each on the test lane in front of a hero who holds his fire and can take
/// any number of blows.
class EnemyKindsTest : public BattleTest {
protected:
    EnemyKindsTest() {
        Write("Parameters/DebugParameters", "disableHeroFire: true");
        SetHero("initialHealth: 100000");
    }
};

struct Kind {
    std::string_view name;
    bool crashes;  // Into the line; the others stop at their range and attack until they die.
};

constexpr Kind Kinds[] = {
    {"Crawler", true},  {"Runner", true},      {"Mite", true},    {"Leaper", true},    {"Roller", true},
    {"Bloater", true},  {"Spitter", false},    {"Gunner", false}, {"Mortar", false},   {"Brute", false},
    {"Stalker", false}, {"Juggernaut", false}, {"Queen", false},  {"Colossus", false}, {"Overseer", false},
};

// A blow comes from an event of the kind's attack clip. A clip without one, or with one that comes later
// than the next attack, hurts no one; a kind's death clip must play out without a mistake.
TEST_F(EnemyKindsTest, EveryKindLandsItsBlowsOnTheHeroAndDiesInMotion) {
    StartStage();
    for (const Kind& kind : Kinds) {
        SCOPED_TRACE(kind.name);
        const Ref<const EnemyConfig> config =
            Asset::Load<EnemyConfig>(Format("Configs/Enemies.{0}", kind.name));
        ASSERT_TRUE(config);
        const float before = Hero().Health();
        // Just inside the range at which it crashes or stops.
        const Ref<Enemy> enemy =
            config->Prefab().Create({.position = Vec3(0, 0, config->AttackRange() + 1.95f)});
        RunUntil([&] { return Hero().Health() < before; });
        EXPECT_FLOAT_EQ(Hero().Health(), before - config->Damage());

        if (kind.crashes) {
            EXPECT_TRUE(enemy->IsDead());
        } else {
            RunUntil([&] { return Hero().Health() < before - config->Damage(); });
            EXPECT_FLOAT_EQ(Hero().Health(), before - 2 * config->Damage());
            EXPECT_FALSE(enemy->IsDead());
            enemy->DealDamage(1e9f);
        }
        host.Wait(0.3);
        EXPECT_TRUE(enemy) << "its death plays before it goes";
        RunUntil([&] { return !enemy; });
    }
}

}  // namespace

}  // namespace Tests
