#include "Engine/Effects/LightningEffect.h"
#include "GameAssets/Scripts/Levels/LevelController.h"
#include "GameAssets/Scripts/Turrets/Tesla.h"
#include "Tests/Support/BattleTest.h"

namespace Tests {

namespace {

// A tesla coil that reaches 3 units, link by link, and recharges for a second. The brutes stand at the line,
// where hits count in full.
class TeslaTest : public BattleTest {
protected:
    TeslaTest() {
        Write("Parameters/DebugParameters", "disableHeroFire: true");
        // The standing brutes attack the hero, who must outlast every test.
        SetHero("initialHealth: 1000000");
        Write("Parameters/TurretsParameters", "criticalChance: 0\ncriticalDamageMultiplier: 2");
        Write("Kinds", R"(
Tesla: {id: 4, title: Tesla, unlockLvl: 99, icon: Sprites/Icons/Gem.svg, simpleIcon: Sprites/Icons/Gem.svg,
        upgradeSteps: [{attack: 10}]})");
        Write("DataBanks/TurretsBank", "items: [Battle.Gun, Kinds.Tesla]");
        Write("Parameters/CardsParameters", R"(
cards: [Battle.Card, Battle.Build, Cards.Build]
initialCards: [Battle.Card, Battle.Card, Battle.Card])");
        Write("Battle/Tesla", R"(
Tesla: {config: Kinds.Tesla, states: [Look], destroyVFX: Wreck, range: 3, cooldown: 1, firePivots: [Emitter],
        shotSound: TeslaZap, lightning: First, secondLightning: Second}
children:
  - {name: Look}
  - {name: Emitter, position: [0, 1.2, 0]}
  - {name: First, LightningEffect: {sprite: Sprites/Effects/Glow.svg}}
  - {name: Second, LightningEffect: {sprite: Sprites/Effects/Glow.svg, enabled: false}}
  - {name: Wreck, active: false})");
        Write("Cards", R"(
Build: {type: BuildTesla, isBuilding: true, tier: 1, turret: Kinds.Tesla, icon: Sprites/Icons/Gem.svg}
ReduceCooldown: {type: TeslaReduceCooldown, floatValue: 2, tier: 1, icon: Sprites/Icons/Gem.svg}
Chains: {type: TeslaChains, intValue: 1, floatValue: 0.5, tier: 1, icon: Sprites/Icons/Gem.svg}
Damage: {type: TeslaDamage, floatValue: 2, tier: 1, icon: Sprites/Icons/Gem.svg}
ChainsPlus: {type: TeslaChainsPlus, intValue: 2, tier: 1, icon: Sprites/Icons/Gem.svg}
Lightning: {type: TeslaLightning, tier: 1, icon: Sprites/Icons/Gem.svg}
Laser: {type: LaserDamage, floatValue: 2, tier: 1, icon: Sprites/Icons/Gem.svg}
Gun: {type: ShootingTurretDamage, floatValue: 2, tier: 1, icon: Sprites/Icons/Gem.svg})");
        SetTurrets("teslaPrefab: Battle/Tesla");
    }

    // The coil stands on the place of index 2.
    static constexpr Vec3 Coil{-0.67f, 0, -2};

    void BuildTesla() {
        tesla = Build(Card("Build"), 2).As<Tesla>();
        ASSERT_TRUE(tesla);
    }

    /// Six brutes in a row along the line, 1.5 apart, the first 2 ahead of the coil and the rest off to the
    /// right: each within reach of the next.
    std::vector<Ref<Enemy>> PlaceRow() {
        std::vector<Ref<Enemy>> row;
        for (int i = 0; i < 6; ++i)
            row.push_back(Place("Brute", {Coil.x + 1.5f * static_cast<float>(i), 0, 0}));
        return row;
    }

    static float Taken(const Enemy& enemy) { return enemy.MaxHealth() - enemy.Health(); }

    static std::vector<float> Taken(const std::vector<Ref<Enemy>>& enemies) {
        std::vector<float> taken;
        for (const Ref<Enemy>& enemy : enemies) taken.push_back(Taken(*enemy));
        return taken;
    }

    LightningEffect& Bolt(std::string_view name) const {
        return *Named(tesla->Object(), name).Find<LightningEffect>();
    }

    /// Where the bolt's points stand, those that are gone left out.
    std::vector<Vec3> BoltPoints(std::string_view name) const {
        std::vector<Vec3> points;
        for (const Ref<Transform>& point : Bolt(name).Points()) {
            if (point) points.push_back(point->Position());
        }
        return points;
    }

    /// Runs until the next strike has landed, and returns how long that took.
    double UntilStrike(const std::vector<Ref<Enemy>>& enemies) {
        const double start = Time::Now();
        const std::vector<float> before = Taken(enemies);
        RunUntil([&] { return Taken(enemies) != before; });
        return Time::Now() - start;
    }

    Ref<Tesla> tesla;
};

TEST_F(TeslaTest, CardsOfOtherKindsAreRefusedAndNotCounted) {
    StartStage();
    const std::vector<Ref<Enemy>> row = PlaceRow();
    BuildTesla();
    tesla->ApplyCard(Card("Laser"));
    tesla->ApplyCard(Card("Gun"));
    EXPECT_EQ(tesla->Cards(), 0);
    host.Wait(1.1);
    EXPECT_THAT(Taken(row), ElementsAre(20, 20, 20, 0, 0, 0));
}

TEST_F(TeslaTest, TheChainRunsFromTheCoilToTheEnemyNearestTheLastWithinReachUpToItsLength) {
    StartStage();
    const Ref<Enemy> first = Place("Brute", Coil + Vec3(0, 0, 2));
    // Nearer to the coil than the next is, but the next link is measured from the first enemy.
    const Ref<Enemy> nearCoil = Place("Brute", Coil + Vec3(-2.2f, 0, 1));
    const Ref<Enemy> second = Place("Brute", Coil + Vec3(2.2f, 0, 2.5f));
    const Ref<Enemy> third = Place("Brute", Coil + Vec3(4.4f, 0, 2.5f));
    // Within reach of the third, but the chain is full.
    const Ref<Enemy> fourth = Place("Brute", Coil + Vec3(5.5f, 0, 3));
    BuildTesla();
    EXPECT_THAT(Taken({first, nearCoil, second, third, fourth}), ElementsAre(10, 0, 10, 10, 0));
    EXPECT_TRUE(Bolt("First").IsEnabled());
    EXPECT_THAT(BoltPoints("First"), ElementsAre(IsNear(Coil + Vec3(0, 1.2f, 0)), IsNear(first->Position()),
                                                 IsNear(second->Position()), IsNear(third->Position())));
    EXPECT_FALSE(Bolt("Second").IsEnabled());
    // The bolt is out after a quarter of a second.
    host.Wait(0.2);
    EXPECT_TRUE(Bolt("First").IsEnabled());
    host.Wait(0.1);
    EXPECT_FALSE(Bolt("First").IsEnabled());
}

TEST_F(TeslaTest, TheSecondBoltChainsTheRestAfreshFromTheCoilWithTheSameHit) {
    Write("Parameters/TurretsParameters", "criticalChance: 0.5\ncriticalDamageMultiplier: 3");
    StartStage();
    const std::vector<Ref<Enemy>> row = PlaceRow();
    // Beside the coil on the other side: the first bolt passes it by, the second starts with it.
    const Ref<Enemy> beside = Place("Brute", Coil + Vec3(-1.8f, 0, 1.8f));
    BuildTesla();
    tesla->ApplyCard(Card("Lightning"));
    std::vector<Ref<Enemy>> all = row;
    all.push_back(beside);
    std::set<float> hits;
    for (int strike = 0; strike < 6; ++strike) {
        const std::vector<float> before = Taken(all);
        UntilStrike(all);
        std::vector<float> dealt = Taken(all);
        for (std::size_t i = 0; i < dealt.size(); ++i) dealt[i] -= before[i];
        // The first bolt takes the row's first three; the second starts again at the coil, with the brute
        // beside it, and goes on to the nearest of the rest that it can reach, which is none.
        const float hit = dealt[0];
        EXPECT_THAT(dealt, ElementsAre(hit, hit, hit, 0, 0, 0, hit));
        hits.insert(hit);
        if (strike == 0) {
            EXPECT_TRUE(Bolt("Second").IsEnabled());
            EXPECT_THAT(BoltPoints("Second"),
                        ElementsAre(IsNear(Coil + Vec3(0, 1.2f, 0)), IsNear(beside->Position())));
        }
        host.RunFrames();
    }
    EXPECT_THAT(hits, ElementsAre(10, 30));
}

TEST_F(TeslaTest, AnEnemyBeyondReachOfTheCoilIsNeverStruckAndTheCoilStaysChargedUntilOneComes) {
    StartStage();
    // Within reach of each other, but not of the coil.
    const Ref<Enemy> far = Place("Brute", Coil + Vec3(2.3f, 0, 2.5f));
    const Ref<Enemy> farther = Place("Brute", Coil + Vec3(3.8f, 0, 2.5f));
    BuildTesla();
    host.Wait(2);
    EXPECT_THAT(Taken({far, farther}), ElementsAre(0, 0));
    EXPECT_TRUE(tesla->CanFire());
    EXPECT_FALSE(Bolt("First").IsEnabled());

    // The first frame on which one is in reach, it strikes, and from it the others.
    const Ref<Enemy> near = Place("Brute", Coil + Vec3(0, 0, 2));
    host.RunFrames();
    EXPECT_THAT(Taken({near, far, farther}), ElementsAre(10, 10, 10));
    EXPECT_FALSE(tesla->CanFire());
}

TEST_F(TeslaTest, StoppingPutsOutABoltThatIsShownAndTheLineSkipsEnemiesThatAreGone) {
    StartStage();
    const std::vector<Ref<Enemy>> row = PlaceRow();
    BuildTesla();
    ASSERT_TRUE(Bolt("First").IsEnabled());
    // An enemy of the chain that is gone is passed over while the bolt is still drawn.
    row[1]->Object().Destroy();
    host.RunFrames();
    EXPECT_THAT(BoltPoints("First"), ElementsAre(IsNear(Coil + Vec3(0, 1.2f, 0)), IsNear(row[0]->Position()),
                                                 IsNear(row[2]->Position())));
    host.Draw();

    // The stage is won while the bolt is shown: the grunt of its one wave is the last to die.
    for (const Ref<Enemy>& enemy : LiveEnemies()) enemy->DealDamage(1e6f);
    host.RunFrames();
    ASSERT_TRUE(LevelController::Current()->IsCompleted());
    EXPECT_FALSE(Bolt("First").IsEnabled());
    // Stopped while it recharges, it stays so.
    host.Wait(1.5);
    EXPECT_FALSE(Bolt("First").IsEnabled());
    EXPECT_FALSE(tesla->CanFire());
}

// What a card changes: the damage and the number of the row's brutes struck by the first strike, the time to
// the strike after next, and whether the second bolt came.
struct Observed {
    std::vector<float> taken;
    double recharge = 0;
    bool isSecondBoltOn = false;
};

struct CardCase {
    std::string_view card;
    std::function<void(const Observed&)> check;
};

class TeslaCardTest : public TeslaTest, public testing::WithParamInterface<CardCase> {
protected:
    Observed ObserveTheStrikesAfterTheCard() {
        StartStage();
        const std::vector<Ref<Enemy>> row = PlaceRow();
        const Ref<Enemy> beside = Place("Brute", Coil + Vec3(-1.8f, 0, 1.8f));
        BuildTesla();
        tesla->ApplyCard(Card(GetParam().card));
        EXPECT_EQ(tesla->Cards(), 1);
        std::vector<Ref<Enemy>> all = row;
        all.push_back(beside);
        // The recharge under way when the card came still takes its old length.
        UntilStrike(all);
        Observed seen;
        const std::vector<float> before = Taken(all);
        seen.recharge = UntilStrike(all);
        seen.taken = Taken(all);
        for (std::size_t i = 0; i < all.size(); ++i) seen.taken[i] -= before[i];
        seen.isSecondBoltOn = Bolt("Second").IsEnabled();
        return seen;
    }
};

TEST_P(TeslaCardTest, ChangesTheStrikes) {
    GetParam().check(ObserveTheStrikesAfterTheCard());
}

INSTANTIATE_TEST_SUITE_P(
    EachType, TeslaCardTest,
    testing::Values(CardCase{"ReduceCooldown",
                             [](const Observed& seen) {
                                 EXPECT_NEAR(seen.recharge, 0.5, 0.04);
                                 EXPECT_THAT(seen.taken, ElementsAre(10, 10, 10, 0, 0, 0, 0));
                             }},
                    CardCase{"Chains",
                             [](const Observed& seen) {
                                 EXPECT_NEAR(seen.recharge, 1, 0.04);
                                 EXPECT_THAT(seen.taken, ElementsAre(5, 5, 5, 5, 0, 0, 0));
                             }},
                    CardCase{"Damage",
                             [](const Observed& seen) {
                                 EXPECT_THAT(seen.taken, ElementsAre(20, 20, 20, 0, 0, 0, 0));
                             }},
                    CardCase{"ChainsPlus",
                             [](const Observed& seen) {
                                 EXPECT_THAT(seen.taken, ElementsAre(10, 10, 10, 10, 10, 0, 0));
                             }},
                    CardCase{"Lightning",
                             [](const Observed& seen) {
                                 EXPECT_THAT(seen.taken, ElementsAre(10, 10, 10, 0, 0, 0, 10));
                                 EXPECT_TRUE(seen.isSecondBoltOn);
                             }}),
    [](const testing::TestParamInfo<CardCase>& info) { return std::string(info.param.card); });

}  // namespace

}  // namespace Tests
