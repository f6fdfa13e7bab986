/*
 * Plays short battles around one rocket launcher and checks when its salvos leave, how the rockets
 * fly and how much health their blasts take. The constructor writes the launcher, its rockets and
 * its cards as small assets; a typical test then starts an empty stage, places brutes, builds the
 * launcher, applies cards and lets game time run. A salvo aims at the first enemy made, so the
 * order in which brutes are placed decides where the blast falls. Parameters that differ from the
 * fixture's are written before the stage starts.
 */
#include "Engine/Scene/Scene.h"
#include "GameAssets/Scripts/Bullets/Missle.h"
#include "GameAssets/Scripts/Bullets/SmallMissle.h"
#include "GameAssets/Scripts/EventBus.h"
#include "Tests/Support/BattleTest.h"

namespace Tests {

namespace {

using testing::FloatEq;
using testing::SizeIs;

// A launcher of 40 damage that fires a salvo every 5 s from a tube tilted up, with blasts of radius 2. Its
// rockets fly at 20 units a second; each small rocket deals half a rocket's damage within 1 unit.
class RocketLauncherTest : public BattleTest {
protected:
    // Repeats the fireRate in the launcher asset below; the two have to change together, since the
    // tests work out their waits from it.
    static constexpr float FireRate = 5;

    RocketLauncherTest() {
        // With the hero not firing and no critical hits, the health a brute loses can be compared
        // with exact figures.
        Write("Parameters/DebugParameters", "disableHeroFire: true");
        Write("Parameters/TurretsParameters", "criticalChance: 0");
        Write("Kinds", R"(
Launcher: {id: 2, title: Launcher, unlockLvl: 99, icon: Sprites/Icons/Gem.svg, simpleIcon: Sprites/Icons/Gem.svg,
           upgradeSteps: [{attack: 40}]})");
        Write("DataBanks/TurretsBank", "items: [Battle.Gun, Kinds.Launcher]");
        Write("Battle/Rocket", R"(
Missle: {speed: 20, explosionVFX: Battle/Puff, visual: Look, smallMisslePrefab: Battle/SmallRocket}
children: [{name: Look}])");
        Write("Battle/SmallRocket", R"(
SmallMissle: {damageMultiplier: 0.5, range: 1, explosionVFX: Battle/Puff, visual: Look}
children: [{name: Look}])");
        Write("Battle/Launcher", R"(
RocketLauncher: {config: Kinds.Launcher, states: [Head], destroyVFX: Wreck, fireRate: 5, range: 2,
                 misslePrefabs: [Battle/Rocket], firePivots: [Head/Tube], rotationPivots: [Head]}
children:
  - {name: Head, position: [0, 0.6, 0], children: [{name: Tube, position: [0, 0.3, 0.3], rotation: [-30, 0, 0]}]}
  - {name: Wreck, active: false})");
        SetTurrets("rocketLauncherPrefab: Battle/Launcher");
        Write("Cards", R"(
Build: {type: BuildRocketLauncher, isBuilding: true, tier: 1, turret: Kinds.Launcher, icon: Sprites/Icons/Gem.svg}
Damage: {type: RocketLauncherDamage, floatValue: 2, tier: 1, icon: Sprites/Icons/Gem.svg}
AddRocket: {type: RocketLauncherAddRocket, intValue: 2, floatValue: 0.5, tier: 1, icon: Sprites/Icons/Gem.svg}
Radius: {type: RocketLauncherRadius, floatValue: 1.5, tier: 1, icon: Sprites/Icons/Gem.svg}
AddRocketPlus: {type: RocketLauncherAddRocketPlus, intValue: 1, tier: 1, icon: Sprites/Icons/Gem.svg}
Ignition: {type: RocketLauncherIgnitionRockets, tier: 1, icon: Sprites/Icons/Gem.svg}
SmallRockets: {type: RocketLauncherSmallRockets, intValue: 3, tier: 1, icon: Sprites/Icons/Gem.svg}
Gun: {type: ShootingTurretDamage, floatValue: 2, tier: 1, icon: Sprites/Icons/Gem.svg}
Frost: {type: InhibitorDamage, floatValue: 2, tier: 1, icon: Sprites/Icons/Gem.svg})");
    }

    Ref<Turret> BuildLauncher() { return Build(Card("Build"), 2); }

    static std::vector<Ref<Missle>> Rockets() { return Scene::World().FindAllInChildren<Missle>(); }
    static std::vector<Ref<SmallMissle>> SmallRockets() {
        return Scene::World().FindAllInChildren<SmallMissle>();
    }

    // A rocket that has landed still has its object, with its Look switched off, so finding the
    // object doesn't tell whether it is flying.
    static bool IsFlying(const Component& projectile) {
        return Named(projectile.Object(), "Look").IsActiveSelf();
    }

    /// How many salvos leave in that many seconds; their rockets are taken away unexploded.
    int Salvos(double seconds) {
        int salvos = 0;
        const double end = Time::Now() + seconds;
        while (Time::Now() < end - 1e-6) {
            host.RunFrames();
            if (Rockets().empty()) continue;
            ++salvos;
            // Without this a salvo would be counted again on each frame of its flight, and its
            // blast would hurt the brutes.
            for (const Ref<Missle>& rocket : Rockets()) rocket->Object().Destroy();
        }
        return salvos;
    }

    /// Runs until the first salvo has landed, and a little more, but not up to the next.
    void LandFirstSalvo() { host.Wait(FireRate + 1); }
};

TEST_F(RocketLauncherTest, TheFirstSalvoComesAfterAFullIntervalAndOneWithNobodyAliveIsSkipped) {
    StartEmptyStage();
    const Ref<Enemy> brute = Place("Brute", {0, 0, 12});
    BuildLauncher();
    EXPECT_EQ(Salvos(FireRate - 0.1), 0);
    EXPECT_EQ(Salvos(0.2), 1);

    // Nobody is alive at the second salvo's time, so none leaves; the third keeps its beat.
    brute->DieOnFail();
    EXPECT_EQ(Salvos(FireRate), 0);
    Place("Brute", {0, 0, 12});
    // Time stands about 10.1 s after the build. This count runs to 14.9 s and the next to 15.1 s,
    // so the salvo must leave at 15 s. Had the skipped one merely waited for an enemy, it would
    // show up here.
    EXPECT_EQ(Salvos(FireRate - 0.2), 0);
    EXPECT_EQ(Salvos(0.2), 1);
}

TEST_F(RocketLauncherTest, ASalvoFallsOnTheFirstEnemyMadeNotTheNearestWithItsFullDamageAtTheCentre) {
    StartEmptyStage();
    const Ref<Enemy> first = Place("Brute", {-1, 0, 4});
    // About 5.4 units from the launcher against 6.0 for the first brute, and 4.5 from where the
    // rockets fall, well outside their radius of 2.
    const Ref<Enemy> nearer = Place("Brute", {3, 0, 2});
    const Ref<Turret> launcher = BuildLauncher();
    launcher->ApplyCard(Card("AddRocketPlus"));
    // Just past the interval, so both rockets have left but can still be asked for their
    // waypoints.
    host.Wait(FireRate + 0.05);
    const std::vector<Ref<Missle>> salvo = Rockets();
    ASSERT_THAT(salvo, SizeIs(2));
    // Both go to the same point, each by a curve of its own.
    EXPECT_EQ(salvo[0]->Waypoints().back(), first->Position());
    EXPECT_EQ(salvo[1]->Waypoints().back(), first->Position());
    EXPECT_NE(salvo[0]->Waypoints()[1], salvo[1]->Waypoints()[1]);

    host.Wait(1);
    // It stands 2 units behind the line, where hits weaken by 2 / 43.
    EXPECT_NEAR(Lost(*first), 80 * (1 - 2 / 43.0f), 1e-3f);
    EXPECT_FLOAT_EQ(Lost(*nearer), 0);
}

TEST_F(RocketLauncherTest, TheBlastWeakensToHalfAtItsRimAndHurtsNobodyBeyond) {
    StartEmptyStage();
    // Placed first, because the salvo aims at it and the distances of the others are measured from
    // it.
    const Ref<Enemy> centre = Place("Brute", {0, 0, 2});
    const Ref<Enemy> halfway = Place("Brute", {1, 0, 2});
    const Ref<Enemy> rim = Place("Brute", {-2, 0, 2});
    const Ref<Enemy> justBeyond = Place("Brute", {2.02f, 0, 2});
    BuildLauncher();
    LandFirstSalvo();
    // The damage falls in a straight line, 40 * (1 - d / 4) at distance d: 30 at 1 and 20 at 2. At
    // 2.02 the formula would still give almost 20, but the radius cuts it off to 0.
    EXPECT_FLOAT_EQ(Lost(*centre), 40);
    EXPECT_FLOAT_EQ(Lost(*halfway), 30);
    EXPECT_FLOAT_EQ(Lost(*rim), 20);
    EXPECT_FLOAT_EQ(Lost(*justBeyond), 0);
}

TEST_F(RocketLauncherTest, ARocketCurvesAboveItsLaunchHeightAndEndsOnTheTargetPointInItsTime) {
    StartEmptyStage();
    const Template<Missle> prefab = Template<Missle>::Load("Battle/Rocket");
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        const Vec3 start{Random.Range(-3.0f, 3.0f), Random.Range(0.5f, 1.5f), -2};
        const Vec3 target{Random.Range(-3.0f, 3.0f), 0, Random.Range(8.0f, 20.0f)};
        const Quat aim = LookRotation({0, 0.5f, 1});
        const Ref<Missle> rocket = prefab.Create({.position = start, .rotation = aim});
        rocket->SetTarget(target);

        const std::vector<Vec3> points = rocket->Waypoints();
        ASSERT_THAT(points, SizeIs(6));
        const Vec3 runUp = start + aim * Axis::Forward * 3.0f;
        EXPECT_LT(glm::distance(points.front(), runUp), 1e-4f);
        // The last point is left out: it is the target on the ground, below the start.
        for (std::size_t k = 1; k < 5; ++k) EXPECT_GE(points[k].y, start.y);
        EXPECT_EQ(points.back(), target);

        // It passes near each point, faces the way it went in the frame before, and lands when the straight
        // way would have taken.
        const double end = Time::Now() + glm::distance(runUp, target) / 20;
        std::vector<float> closest(points.size(), 1e9f);
        std::vector<Vec3> way{rocket->Position()};
        // The checks stop 0.02 s early, a little more than a frame of 1/60 s, so that the rocket
        // doesn't land on a frame that expects it to fly. The flight is timed from the run-up
        // point, not from the start.
        while (Time::Now() < end - 0.02) {
            host.RunFrames();
            EXPECT_TRUE(IsFlying(*rocket));
            way.push_back(rocket->Position());
            for (std::size_t k = 0; k < points.size(); ++k)
                closest[k] = std::min(closest[k], glm::distance(way.back(), points[k]));
            if (way.size() < 3) continue;
            // The facing lags the movement by a frame, so it is compared with the step before the
            // latest, which takes three positions.
            const Vec3 moved = way[way.size() - 2] - way[way.size() - 3];
            if (glm::length(moved) > 0.01f) {
                EXPECT_GT(glm::dot(rocket->GetTransform().Forward(), glm::normalize(moved)), 0.999f);
            }
        }
        host.Wait(0.05);
        EXPECT_FALSE(IsFlying(*rocket));
        EXPECT_LT(glm::distance(rocket->Position(), target), 1e-4f);
        for (std::size_t k = 1; k < points.size() - 1; ++k) EXPECT_LT(closest[k], 1);
        rocket->Object().Destroy();
    }
}

TEST_F(RocketLauncherTest, IgnitionSetsEveryoneInTheBlastBurningAtAShareOfTheRocketsDamageForThreeSeconds) {
    Write("Parameters/TurretsParameters", "criticalChance: 1\ncriticalDamageMultiplier: 3");
    StartEmptyStage();
    const Ref<Enemy> centre = Place("Brute", {0, 0, 2});
    const Ref<Enemy> rim = Place("Brute", {-2, 0, 2});
    const Ref<Enemy> outside = Place("Brute", {2.5f, 0, 2});
    BuildLauncher()->ApplyCard(Card("Ignition"));
    RunUntil([&] { return Lost(*centre) > 0; });
    EXPECT_FLOAT_EQ(Lost(*centre), 120);
    EXPECT_FLOAT_EQ(Lost(*rim), 60);

    // The rocket was critical, so each tick is 5 % of its tripled damage; the burn beats every 0.65 s.
    host.Wait(Missle::IgnitionDuration + 0.1);
    // Burning lasts 3 s, and 3 / 0.65 is about 4.6, so four or five ticks of 6 fit in. The rim
    // burns as strongly as the centre: unlike the blast, ticks do not weaken with distance.
    const float burnt = Lost(*centre) - 120;
    EXPECT_THAT(burnt, testing::AnyOf(FloatEq(4 * 6), FloatEq(5 * 6)));
    EXPECT_FLOAT_EQ(Lost(*rim) - 60, burnt);
    EXPECT_FLOAT_EQ(Lost(*outside), 0);

    // It has died out before the next salvo.
    const float after = Lost(*centre);
    // A burn that went on would tick again 5 * 0.65 = 3.25 s after the blast, between the 3.1 s
    // already past and the 3.4 s reached here.
    host.Wait(0.3);
    EXPECT_FLOAT_EQ(Lost(*centre), after);
}

TEST_F(RocketLauncherTest, EachBlastThrowsSmallRocketsAtTheFirstEnemiesInReach) {
    StartEmptyStage();
    // The rocket falls on the first; the next two stand in its blast, the two after them beyond it but in
    // the small rockets' reach, and the last beyond that.
    const std::vector<Ref<Enemy>> brutes{Place("Brute", {0, 0, 2}),     Place("Brute", {1.5f, 0, 2}),
                                         Place("Brute", {-1.5f, 0, 2}), Place("Brute", {3, 0, 2}),
                                         Place("Brute", {-3, 0, 2}),    Place("Brute", {0, 0, 7.2f})};
    BuildLauncher()->ApplyCard(Card("SmallRockets"));
    RunUntil([] { return !SmallRockets().empty(); });
    const std::vector<Ref<SmallMissle>> thrown = SmallRockets();
    EXPECT_THAT(thrown, SizeIs(3));

    // They leap 7 high and land within 0.75 to 1.5 s, each on one of the first three.
    float highest = 0;
    double flight = 0;
    while (IsFlying(*thrown[0]) && flight < 2) {
        host.RunFrames();
        flight += 1 / 60.0;
        highest = std::max(highest, thrown[0]->Position().y);
    }
    EXPECT_NEAR(highest, 7, 0.1f);
    EXPECT_GE(flight, 0.75 - 0.02);
    EXPECT_LE(flight, 1.5 + 0.02);
    // Outlasts the longest flight, so the other two small rockets have landed as well, yet ends
    // before the next salvo.
    host.Wait(1.5);
    std::vector<float> lost;
    for (const Ref<Enemy>& brute : brutes) lost.push_back(Lost(*brute));
    // At 1.5 units the big blast deals 40 * (1 - 1.5 / 4) = 25. A small rocket adds 20 to the
    // brute it lands on and does not reach a neighbour 1.5 away. The brutes 3 units off get
    // nothing, as the three rockets go to the first three made.
    EXPECT_THAT(lost, ElementsAre(FloatEq(40 + 20), FloatEq(25 + 20), FloatEq(25 + 20), 0, 0, 0));
}

TEST_F(RocketLauncherTest, WithOneEnemyInReachOneSmallRocketIsThrown) {
    StartEmptyStage();
    const Ref<Enemy> target = Place("Brute", {0, 0, 2});
    const Ref<Enemy> far = Place("Brute", {0, 0, 8});
    BuildLauncher()->ApplyCard(Card("SmallRockets"));
    RunUntil([] { return !SmallRockets().empty(); });
    host.RunFrames();
    EXPECT_THAT(SmallRockets(), SizeIs(1));
    host.Wait(1.6);
    // 40 from the rocket and 20 from one small rocket: the card's other two are not thrown at the
    // same brute.
    EXPECT_FLOAT_EQ(Lost(*target), 60);
    EXPECT_FLOAT_EQ(Lost(*far), 0);
}

TEST_F(RocketLauncherTest, RocketsInFlightWhenTheLauncherIsDestroyedHurtNobody) {
    StartEmptyStage();
    const Ref<Enemy> brute = Place("Brute", {0, 0, 2});
    const Ref<Turret> launcher = BuildLauncher();
    // Both cards are on so that the test covers the burning and the small rockets as well as the
    // blast itself.
    launcher->ApplyCard(Card("Ignition"));
    launcher->ApplyCard(Card("SmallRockets"));
    RunUntil([] { return !Rockets().empty(); });
    launcher->Object().Destroy();
    host.Wait(3);
    EXPECT_FALSE(launcher);
    EXPECT_FLOAT_EQ(Lost(*brute), 0);
}

TEST_F(RocketLauncherTest, CardsOfOtherKindsAreRefused) {
    StartEmptyStage();
    const Ref<Enemy> brute = Place("Brute", {0, 0, 2});
    const Ref<Turret> launcher = BuildLauncher();
    launcher->ApplyCard(Card("Gun"));
    launcher->ApplyCard(Card("Frost"));
    // A refused card is not counted, and the salvo below still deals its plain 40.
    EXPECT_EQ(launcher->Cards(), 0);
    LandFirstSalvo();
    EXPECT_FLOAT_EQ(Lost(*brute), 40);
}

// What the first salvo does to an enemy at its centre and to one 2.5 units off, past the plain radius.
struct CardCase {
    std::string_view card;
    std::size_t rockets;
    float centre;
    // Stays 0 unless the card widens the blast beyond 2.5 units.
    float aside;
};

class RocketLauncherCardTest : public RocketLauncherTest, public testing::WithParamInterface<CardCase> {};

TEST_P(RocketLauncherCardTest, ChangesTheSalvo) {
    StartEmptyStage();
    const Ref<Enemy> centre = Place("Brute", {0, 0, 2});
    const Ref<Enemy> aside = Place("Brute", {2.5f, 0, 2});
    const Ref<Turret> launcher = BuildLauncher();
    launcher->ApplyCard(Card(GetParam().card));
    EXPECT_EQ(launcher->Cards(), 1);
    RunUntil([] { return !Rockets().empty(); });
    EXPECT_THAT(Rockets(), SizeIs(GetParam().rockets));
    host.Wait(1);
    EXPECT_NEAR(Lost(*centre), GetParam().centre, 1e-3f);
    EXPECT_NEAR(Lost(*aside), GetParam().aside, 1e-3f);
}

// Damage doubles 40 to 80. AddRocket makes three rockets at half damage, 3 * 20 = 60. Radius
// stretches 2 to 3, so 40 * (1 - 2.5 / 6), about 23.3, arrives 2.5 units off. AddRocketPlus sends
// two rockets at full damage, 80.
INSTANTIATE_TEST_SUITE_P(EachType, RocketLauncherCardTest,
                         testing::Values(CardCase{"Damage", 1, 80, 0}, CardCase{"AddRocket", 3, 60, 0},
                                         CardCase{"Radius", 1, 40, 40 * (1 - 2.5f / 6)},
                                         CardCase{"AddRocketPlus", 2, 80, 0}),
                         [](const testing::TestParamInfo<CardCase>& info) {
                             // GoogleTest wants unique names made of letters, digits and
                             // underscores, which the card names are.
                             return std::string(info.param.card);
                         });

}  // namespace

}  // namespace Tests
