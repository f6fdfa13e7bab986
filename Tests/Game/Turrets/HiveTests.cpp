#include "Engine/Effects/LineRenderer.h"
#include "Engine/Scene/Scene.h"
#include "GameAssets/Scripts/Bullets/HiveDrone.h"
#include "GameAssets/Scripts/Bullets/HiveDroneBullet.h"
#include "GameAssets/Scripts/Damage/DamageHelper.h"
#include "GameAssets/Scripts/Turrets/Hive.h"
#include "GameAssets/Scripts/UI/FloatingText.h"
#include "GameAssets/Scripts/UI/UIController.h"
#include "Tests/Support/BattleTest.h"

namespace Tests {

namespace {

using testing::Each;
using testing::FloatEq;

/// What a test saw of the drones while it ran: each launch, in order, and each sting that left.
struct Swarm {
    std::vector<Ref<HiveDrone>> launched;
    std::vector<double> launchTimes;
    std::vector<int> types;
    std::vector<float> stings;  // The damage that each bullet carried.
    std::vector<double> stingTimes;
};

// A hive of 10 damage with a head on each of two tiers, whose drones fly fast, burst every 0.5 s as the first
// type, every 1 s as the second and every 1.5 s as the third, and hit twice and three times as hard as the
// first. Its next cycle would come long after any test. The stage's own enemy is taken away, and the one
// still to come keeps the stage going.
class HiveTest : public BattleTest {
protected:
    HiveTest() {
        Write("Parameters/DebugParameters", "disableHeroFire: true");
        Write("Parameters/TurretsParameters", "criticalChance: 0\ncriticalDamageMultiplier: 3");
        Write("Kinds", R"(
Hive: {id: 7, title: Hive, unlockLvl: 99, icon: Sprites/Icons/Gem.svg, simpleIcon: Sprites/Icons/Gem.svg,
       upgradeSteps: [{attack: 10}]})");
        Write("DataBanks/TurretsBank", "items: [Battle.Gun, Kinds.Hive]");
        Write("Parameters/CardsParameters", R"(
cards: [Battle.Card, Battle.Build, Cards.Build]
initialCards: [Battle.Card, Battle.Card, Battle.Card])");
        Write("Cards", R"(
Build: {type: BuildHive, isBuilding: true, tier: 1, turret: Kinds.Hive, icon: Sprites/Icons/Gem.svg}
Stingers: {type: HiveWaspsDamage, floatValue: 2, tier: 1, icon: Sprites/Icons/Gem.svg}
ExtraDrone: {type: HiveWaspsCount, intValue: 1, floatValue2: 0.5, tier: 1, icon: Sprites/Icons/Gem.svg}
DeepClips: {type: HiveWaspsAttackCount, intValue: 2, tier: 1, icon: Sprites/Icons/Gem.svg}
DoubleSting: {type: HiveWaspsBulletsCount, intValue: 1, tier: 1, icon: Sprites/Icons/Gem.svg}
Evolution: {type: Hive1EvolvesTo2, tier: 1, icon: Sprites/Icons/Gem.svg}
Hornets: {type: HiveLaunchesWasp2, tier: 1, icon: Sprites/Icons/Gem.svg}
Queens: {type: HiveLaunchesWasp3HalfChance, tier: 1, icon: Sprites/Icons/Gem.svg}
GunUp: {type: ShootingTurretDamage, floatValue: 2, tier: 1, icon: Sprites/Icons/Gem.svg})");
        Write("Effects", "Blip: {duration: 0.1}");
        Write("Battle/Sting", R"(
HiveDroneBullet: {speed: 40, destroyVFX: Battle/Puff, visual: Look}
children: [{name: Look}])");
        // The burst that a drone leaves behind is known by a line of its own.
        Write("Battle/Boom", "LineRenderer: {sprite: Sprites/Effects/Glow.svg}");
        Write("Battle/Drone1", R"(
HiveDrone: {droneModel: Model, movementSpeed: 30, bulletPrefab: Battle/Sting, laserOrigin: Model/Sting,
            fireEffect: Model/Sting, brokenDroneEffect: Smoke, droneLevelUpEffect: Smoke,
            explosionEffect: Battle/Boom}
children:
  - name: Model
    active: false
    children: [{name: Sting, position: [0, -0.2, 0.3], ParticleSystem: {effect: Effects.Blip, playsWhenEnabled: false}}]
  - {name: Smoke, ParticleSystem: {effect: Effects.Blip, playsWhenEnabled: false}})");
        Write("Battle/Drone2", "use: Battle/Drone1");
        Write("Battle/Drone3", "use: Battle/Drone1");
        SetHive(1);
        SetTurrets("hivePrefab: Battle/Hive");
        SetWaves("[{Type: ChangeInterval, Interval: 1000}, {Type: Spawn, EnemyType: Normal1, Amount: 2}]");
    }

    /// The hive, with a second tier whose head stays hidden.
    void SetHive(int dronesPerCycle, float fireRate = 100) {
        Write("Battle/Hive", Format(R"(
Hive:
  config: Kinds.Hive
  states: [T1, T2]
  destroyVFX: Wreck
  fireRate: {1}
  dronesPerCycle: {0}
  dronesDamageMultipliers: {HiveDrone1_DamageVultiplier: 1, HiveDrone2_DamageVultiplier: 2, HiveDrone3_DamageVultiplier: 3}
  dronesAttackIntervals: {HiveDrone1: 0.5, HiveDrone2: 1, HiveDrone3: 1.5}
  dronePrefabs: [Battle/Drone1, Battle/Drone2, Battle/Drone3]
  hiveHeads: [T1/Head, T2/Head]
  firePivots: [T1/Head/Gate, T2/Head/Gate]
children:
  - name: T1
    children:
      - name: Head
        position: [0, 1, 0]
        HiveHeadScript: {lids: [Lid], lidAnimDuration: 0.2}
        children: [{name: Lid, MeshRenderer: {model: Battle.Cube}}, {name: Gate, position: [0, 0.5, 0]}]
  - name: T2
    active: false
    children:
      - name: Head
        position: [0, 1.2, 0]
        HiveHeadScript: {lids: [Lid], lidAnimDuration: 0.2}
        children: [{name: Lid, MeshRenderer: {model: Battle.Cube}}, {name: Gate, position: [0, 0.5, 0]}]
  - {name: Wreck, active: false})",
                                    dronesPerCycle, fireRate));
    }

    /// Starts the stage without its own enemy.
    void StartAlone() {
        StartStage();
        for (const Ref<Enemy>& enemy : LiveEnemies()) enemy->DieOnFail();
        host.RunFrames();
    }

    /// Builds the hive on the fifth place, at x = 2.01.
    Ref<Hive> BuildHive() {
        // The hive stands from the first frame of the tap.
        built = Time::Now();
        const Ref<Turret> turret = Build(Card("Build"), 4);
        return turret.As<Hive>();
    }

    static float Lid(const Hive& hive, std::string_view tier) {
        return Named(hive.Object(), Format("{0}/Head/Lid", tier)).Find<MeshRenderer>()->BlendShapeWeight();
    }

    static std::vector<Ref<HiveDrone>> Drones() { return Scene::World().FindAllInChildren<HiveDrone>(); }

    /// Runs that long, noting each drone as it is launched and each sting as it leaves.
    void Follow(Swarm& swarm, double seconds) {
        std::vector<Ref<HiveDroneBullet>> before = Scene::World().FindAllInChildren<HiveDroneBullet>();
        const double end = Time::Now() + seconds;
        while (Time::Now() < end - 1e-6) {
            host.RunFrames();
            for (const Ref<HiveDrone>& drone : Drones()) {
                if (!drone->IsActive() || std::ranges::find(swarm.launched, drone) != swarm.launched.end())
                    continue;
                swarm.launched.push_back(drone);
                swarm.launchTimes.push_back(Time::Now() - built);
                swarm.types.push_back(drone->DroneType);
            }
            const std::vector<Ref<HiveDroneBullet>> now = Scene::World().FindAllInChildren<HiveDroneBullet>();
            for (const Ref<HiveDroneBullet>& bullet : now) {
                if (std::ranges::find(before, bullet) != before.end()) continue;
                swarm.stings.push_back(bullet->Damage);
                swarm.stingTimes.push_back(Time::Now() - built);
            }
            before = now;
        }
    }

    double built = 0;
};

TEST_F(HiveTest, ACycleOpensTheLidsAndLaunchesItsFirstDroneAfter0_9SAndTheOthers0_7SApart) {
    SetHive(3, 5.5f);
    StartAlone();
    Place("Brute", {2, 0, 2});
    const Ref<Hive> hive = BuildHive();
    RunUntil([] { return !Drones().empty(); });
    const double cycle = Time::Now() - built;
    EXPECT_NEAR(cycle, 3, 0.02);
    // The hidden head takes its open lid at once; the shown one swings open.
    EXPECT_FLOAT_EQ(Lid(*hive, "T2"), 100);
    EXPECT_LT(Lid(*hive, "T1"), 100);
    host.Wait(0.25);
    EXPECT_FLOAT_EQ(Lid(*hive, "T1"), 100);

    Swarm swarm;
    Follow(swarm, 2.8);
    ASSERT_EQ(swarm.launched.size(), 3u);
    EXPECT_NEAR(swarm.launchTimes[0] - cycle, 0.9, 0.02);
    EXPECT_NEAR(swarm.launchTimes[1] - swarm.launchTimes[0], 0.7, 0.02);
    EXPECT_NEAR(swarm.launchTimes[2] - swarm.launchTimes[1], 0.7, 0.02);
    // After the third launch no drone waits, and the lids are shut again.
    EXPECT_EQ(Drones().size(), 3u);
    EXPECT_FLOAT_EQ(Lid(*hive, "T1"), 0);

    // Cycles begin every fireRate + 2.5 s.
    RunUntil(
        [] { return std::ranges::any_of(Drones(), [](const auto& drone) { return !drone->IsActive(); }); });
    EXPECT_NEAR(Time::Now() - built - cycle, 8, 0.02);
}

struct CardCase {
    std::string_view card;
    int taken;
    std::size_t drones;
    std::size_t stings;
    float damage;

    friend void PrintTo(const CardCase& value, std::ostream* stream) { *stream << value.card; }
};

class HiveCardTest : public HiveTest, public testing::WithParamInterface<CardCase> {};

TEST_P(HiveCardTest, ChangesTheDronesOfTheNextCycle) {
    StartAlone();
    const Ref<Enemy> brute = Place("Brute", {2, 0, 2});
    const Ref<Hive> hive = BuildHive();
    hive->ApplyCard(Card(GetParam().card));
    EXPECT_EQ(hive->Cards(), GetParam().taken);
    Swarm swarm;
    Follow(swarm, 13);
    EXPECT_EQ(swarm.launched.size(), GetParam().drones);
    EXPECT_EQ(swarm.stings.size(), GetParam().stings);
    EXPECT_THAT(swarm.stings, Each(FloatEq(GetParam().damage)));
    EXPECT_FLOAT_EQ(Lost(brute), static_cast<float>(GetParam().stings) * GetParam().damage);
    // Each drone fell and burst after its last burst.
    EXPECT_TRUE(Drones().empty());
    EXPECT_EQ(Scene::World().FindAllInChildren<LineRenderer>().size(), GetParam().drones);
}

// One drone of 7 bursts of one sting, unless a card says otherwise.
INSTANTIATE_TEST_SUITE_P(
    EachType, HiveCardTest,
    testing::Values(CardCase{"Stingers", 1, 1, 7, 20}, CardCase{"ExtraDrone", 1, 2, 14, 5},
                    CardCase{"DeepClips", 1, 1, 9, 10}, CardCase{"DoubleSting", 1, 1, 14, 10},
                    CardCase{"GunUp", 0, 1, 7, 10}),
    [](const testing::TestParamInfo<CardCase>& info) { return std::string(info.param.card); });

TEST_F(HiveTest, EveryThirdLaunchIsASecondTypeDroneWithHornetsAndHalfOfThoseAreThirdTypeWithQueens) {
    SetHive(9);
    StartAlone();
    Place("Brute", {2, 0, 2});
    const Ref<Hive> hive = BuildHive();
    hive->ApplyCard(Card("Hornets"));
    Swarm swarm;
    Follow(swarm, 10);
    EXPECT_THAT(swarm.types, ElementsAre(0, 0, 1, 0, 0, 1, 0, 0, 1));

    // From here on, the counter goes on from 9.
    hive->ApplyCard(Card("Queens"));
    std::vector<int> strong;
    for (int launch = 10; launch <= 69; ++launch) {
        const Ref<HiveDrone> drone = hive->SpawnDrone({0, 3, 0});
        if (launch % 3 == 0) {
            strong.push_back(drone->DroneType);
        } else {
            EXPECT_EQ(drone->DroneType, HiveDrone::FirstType);
        }
        drone->Object().Destroy();
    }
    EXPECT_THAT(strong, Each(testing::AnyOf(HiveDrone::SecondType, HiveDrone::ThirdType)));
    const auto queens = std::ranges::count(strong, HiveDrone::ThirdType);
    EXPECT_GT(queens, 4);
    EXPECT_LT(queens, 16);
}

TEST_F(HiveTest, AFirstTypeDroneEvolvesAfterThreeBurstsIntoASecondTypeWithTheBurstsLeft) {
    StartAlone();
    const Ref<Enemy> brute = Place("Brute", {2, 0, 2});
    const Ref<Hive> hive = BuildHive();
    hive->ApplyCard(Card("Evolution"));
    Swarm swarm;
    Follow(swarm, 14);
    ASSERT_THAT(swarm.types, ElementsAre(HiveDrone::FirstType, HiveDrone::SecondType));
    EXPECT_FALSE(swarm.launched[0]);
    // 7 bursts and the second type's one more, less the 3 fired: 5 at twice the damage, a second apart.
    EXPECT_THAT(swarm.stings, ElementsAre(10, 10, 10, 20, 20, 20, 20, 20));
    EXPECT_NEAR(swarm.stingTimes[1] - swarm.stingTimes[0], 0.7, 0.02);
    EXPECT_NEAR(swarm.stingTimes[7] - swarm.stingTimes[6], 1.2, 0.02);
    EXPECT_FLOAT_EQ(Lost(brute), 130);
}

TEST_F(HiveTest, ABurstCutShortByItsTargetsDeathStillCounts) {
    StartAlone();
    Place("Brute", {2, 0, 2});
    const Ref<Hive> hive = BuildHive();
    hive->ApplyCard(Card("DoubleSting"));
    hive->ApplyCard(Card("Evolution"));
    RunUntil([] { return !Scene::World().FindAllInChildren<HiveDroneBullet>().empty(); });
    // The second sting of the burst finds nobody; a new enemy comes before the next burst.
    LiveEnemies().at(0)->DealDamage(1e6f);
    host.Wait(0.3);
    EXPECT_EQ(Drones().at(0)->ShotsFired(), 1);
    const Ref<Enemy> next = Place("Brute", {2, 0, 2});
    Swarm swarm;
    Follow(swarm, 2);
    // Two more bursts of two, and then it evolves: without the burst cut short, it would have a third to go.
    EXPECT_THAT(swarm.types, ElementsAre(HiveDrone::FirstType, HiveDrone::SecondType));
    EXPECT_FLOAT_EQ(Lost(next), 40);
}

TEST_F(HiveTest, DronesStingTheEnemyNearestThemForTheirDamageNeverShownAsCritical) {
    // The drone's roll at its spawn is always critical.
    Write("Parameters/TurretsParameters", "criticalChance: 1\ncriticalDamageMultiplier: 3");
    StartAlone();
    // The first made is the one that the turrets that aim take, of two as near the line.
    const Ref<Enemy> far = Place("Brute", {-2.5f, 0, 2});
    const Ref<Enemy> near = Place("Brute", {2.5f, 0, 2});
    BuildHive();
    RunUntil([&] { return Lost(near) > 0; });
    const std::vector<Ref<FloatingText>> numbers =
        Global::UIController()->HUDLayer().FindAllInChildren<FloatingText>();
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0]->Object().FindInChildren<Label>()->GetColor(), DamageHelper::BonusDamageColor);

    Swarm swarm;
    Follow(swarm, 1.5);
    EXPECT_THAT(swarm.stings, ElementsAre(30, 30));
    EXPECT_FLOAT_EQ(Lost(near), 90);
    EXPECT_FLOAT_EQ(Lost(far), 0);
}

TEST_F(HiveTest, ADroneWithNoEnemyLeftFallsAtItsNextAttackAndBurstsOnTheGround) {
    StartAlone();
    Place("Brute", {2, 0, 2});
    BuildHive();
    RunUntil([] { return !Drones().empty() && Drones()[0]->IsActive(); });
    const Ref<HiveDrone> drone = Drones()[0];
    LiveEnemies().at(0)->DealDamage(1e6f);
    host.Wait(0.45);
    EXPECT_FALSE(drone->IsDying());
    host.Wait(0.1);
    ASSERT_TRUE(drone->IsDying());
    const float height = drone->Position().y;
    host.Wait(1);
    EXPECT_LT(drone->Position().y, height);
    EXPECT_TRUE(Scene::World().FindAllInChildren<LineRenderer>().empty());
    host.Wait(0.25);
    EXPECT_FALSE(drone);
    ASSERT_EQ(Scene::World().FindAllInChildren<LineRenderer>().size(), 1u);
    EXPECT_NEAR(Scene::World().FindAllInChildren<LineRenderer>()[0]->Position().y, 0.1f, 0.01f);
}

TEST_F(HiveTest, WhenTheLastEnemyDiesTheCycleEndsBeforeItsNextLaunchShutsTheLidsAndTakesBackTheWaitingDrone) {
    SetHive(3);
    StartAlone();
    Place("Brute", {2, 0, 2});
    const Ref<Hive> hive = BuildHive();
    RunUntil([] { return !Drones().empty() && Drones()[0]->IsActive(); });
    const Ref<HiveDrone> launched = Drones()[0];
    LiveEnemies().at(0)->DealDamage(1e6f);
    // The next drone is spawned 0.3 s after the launch, and then the cycle finds nobody left.
    host.Wait(0.25);
    EXPECT_FLOAT_EQ(Lid(*hive, "T1"), 100);
    host.Wait(0.15);
    EXPECT_GT(Lid(*hive, "T1"), 0);
    EXPECT_LT(Lid(*hive, "T1"), 100);
    EXPECT_FLOAT_EQ(Lid(*hive, "T2"), 0);
    EXPECT_THAT(Drones(), ElementsAre(launched));
    host.Wait(0.2);
    EXPECT_FLOAT_EQ(Lid(*hive, "T1"), 0);
    host.Wait(2);
    EXPECT_TRUE(Drones().empty());
}

TEST_F(HiveTest, ADroneWhoseHiveIsGoneGoesOnAsItIsInsteadOfEvolving) {
    StartAlone();
    Place("Brute", {2, 0, 2});
    const Ref<Hive> hive = BuildHive();
    hive->ApplyCard(Card("Evolution"));
    RunUntil([] { return !Drones().empty() && Drones()[0]->IsActive(); });
    const Ref<HiveDrone> drone = Drones()[0];
    hive->Object().Destroy();
    Swarm swarm;
    Follow(swarm, 6.5);
    EXPECT_THAT(swarm.types, ElementsAre(HiveDrone::FirstType));
    EXPECT_EQ(swarm.stings.size(), 7u);
    EXPECT_FALSE(drone);
}

TEST_F(HiveTest, ALostStageWithDronesInTheAirLeavesTheWreckAndTheDronesFallCleanly) {
    SetHive(3);
    StartAlone();
    Place("Brute", {2, 0, 2});
    Place("Brute", {-2, 0, 2});
    const Ref<Hive> hive = BuildHive();
    const Ref<SceneObject> wreck = &Named(hive->Object(), "Wreck");
    // Two drones in the air, one of them stinging, and the third waiting at the launch point.
    RunUntil([] { return Drones().size() == 3; });
    ASSERT_FALSE(Scene::World().FindAllInChildren<HiveDroneBullet>().empty());
    Hero().DealDamage(1e6f);
    host.RunFrames(2);
    EXPECT_FALSE(hive);
    ASSERT_TRUE(wreck);
    EXPECT_TRUE(wreck->IsActive());
    ASSERT_EQ(Drones().size(), 2u);
    EXPECT_TRUE(Drones()[0]->IsActive() && Drones()[1]->IsActive());
    host.Wait(2);
    EXPECT_TRUE(Drones().empty());
}

}  // namespace

}  // namespace Tests
