/*
 * Puts the game's own turret templates through two checks: which upgrade cards each kind accepts,
 * and what becomes of their projectiles, fields and drones after a lost battle. The first fixture
 * runs once for each kind and generates a card for every member of ECardType, so a new card type
 * is tested without a change here. The second builds six kinds at once and waits until their
 * creations are in the world before the hero is killed. Both write cards, bank and controller
 * prefabs in their constructors, ahead of StartStage.
 */
#include "Engine/Core/EnumMembers.h"
#include "Engine/Scene/Scene.h"
#include "GameAssets/Scripts/Turrets/TurretsController.h"
#include "Tests/Support/BattleTest.h"

namespace Tests {

namespace {

// Ties a kind's name to the controller field that holds its prefab. The name does three jobs: it
// finds the template, completes the build card's type and is the prefix that marks the kind's own
// cards.
struct Kind {
    std::string_view name;  // Of its template, and the first word of its cards' types.
    std::string_view controllerField;
};

void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.name;
}

/// Builds one kind of the game's own turrets and offers it a card of every type there is.
class TurretCardsTest : public BattleTest, public testing::WithParamInterface<Kind> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam can already be
    // used here.
    TurretCardsTest() {
        Write("Parameters/DebugParameters", "disableHeroFire: true");
        std::string cards = Format(
            "Build: {type: Build{0}, isBuilding: true, tier: 1, turret: Configs/Turrets.{0}, "
            "icon: Sprites/Icons/Gem.svg}\n",
            GetParam().name);
        // Each card is filed under the name of its type, which is how the test finds it again with
        // Card(type.name). All get the same numbers, whichever of them a type reads.
        for (const EnumMember& type : EnumMembers<ECardType>()) {
            cards += Format(
                "{0}: {type: {0}, intValue: 1, floatValue: 1.5, floatValue2: 1.5, tier: 1, "
                "icon: Sprites/Icons/Gem.svg}\n",
                type.name);
        }
        Write("Cards", cards);
        Write("DataBanks/TurretsBank", R"(
items: [Configs/Turrets.ShootingTurret, Configs/Turrets.RocketLauncher, Configs/Turrets.Laser, Configs/Turrets.Tesla,
        Configs/Turrets.Railgun, Configs/Turrets.Inhibitor, Configs/Turrets.Hive])");
        // Only the prefab of the kind under test is set on the controller.
        SetTurrets(Format("{0}: Templates/Turrets/{1}", GetParam().controllerField, GetParam().name));
    }
};

TEST_P(TurretCardsTest, AKindTakesEveryCardOfItsOwnAndNoOther) {
    StartStage();
    const Ref<Turret> turret = Build(Card("Build"), 0);
    ASSERT_TRUE(turret);
    for (const EnumMember& type : EnumMembers<ECardType>()) {
        // The build cards belong to the controller, which another one would set to wait for a place.
        if (type.name.starts_with("Build")) continue;
        SCOPED_TRACE(type.name);
        // The turret keeps its cards through the whole loop, so each type is judged by the change
        // in the count and not by the total.
        const int before = turret->Cards();
        TurretsController::Current()->ApplyCard(Card(type.name));
        // The prefix decides: a Laser must take LaserDamage and refuse RocketLauncherSmallRockets.
        // A new card type has to start with the name of its turret kind, or this expectation
        // fails.
        EXPECT_EQ(turret->Cards() - before, type.name.starts_with(GetParam().name) ? 1 : 0);
    }
    // Every counted card must also be in the list of applied ones.
    EXPECT_EQ(turret->AppliedCards().size(), static_cast<std::size_t>(turret->Cards()));
}

INSTANTIATE_TEST_SUITE_P(EachKind, TurretCardsTest,
                         testing::Values(Kind{"ShootingTurret", "shootingTurretPrefab"},
                                         Kind{"RocketLauncher", "rocketLauncherPrefab"},
                                         Kind{"Laser", "laserPrefab"}, Kind{"Tesla", "teslaPrefab"},
                                         Kind{"Railgun", "railgunPrefab"},
                                         Kind{"Inhibitor", "inhibitorPrefab"}, Kind{"Hive", "hivePrefab"}),
                         [](const testing::TestParamInfo<Kind>& info) {
                             // Test name suffixes may hold only letters, digits and underscores,
                             // which the kind names satisfy.
                             return std::string(info.param.name);
                         });

// The game's own turrets, one of each kind but the machine gun, fighting a crowd when the hero falls.
class LostBattleTest : public BattleTest {
protected:
    LostBattleTest() {
        Write("Cards", R"(
Rockets: {type: BuildRocketLauncher, isBuilding: true, tier: 1, turret: Configs/Turrets.RocketLauncher,
          icon: Sprites/Icons/Gem.svg}
Laser: {type: BuildLaser, isBuilding: true, tier: 1, turret: Configs/Turrets.Laser, icon: Sprites/Icons/Gem.svg}
Tesla: {type: BuildTesla, isBuilding: true, tier: 1, turret: Configs/Turrets.Tesla, icon: Sprites/Icons/Gem.svg}
Railgun: {type: BuildRailgun, isBuilding: true, tier: 1, turret: Configs/Turrets.Railgun, icon: Sprites/Icons/Gem.svg}
Inhibitor: {type: BuildInhibitor, isBuilding: true, tier: 1, turret: Configs/Turrets.Inhibitor,
            icon: Sprites/Icons/Gem.svg}
Hive: {type: BuildHive, isBuilding: true, tier: 1, turret: Configs/Turrets.Hive, icon: Sprites/Icons/Gem.svg}
Small: {type: RocketLauncherSmallRockets, intValue: 3, tier: 1, icon: Sprites/Icons/Gem.svg})");
        Write("DataBanks/TurretsBank", R"(
items: [Configs/Turrets.RocketLauncher, Configs/Turrets.Laser, Configs/Turrets.Tesla, Configs/Turrets.Railgun,
        Configs/Turrets.Inhibitor, Configs/Turrets.Hive])");
        // No prefab for the shooting turret is named, so the six kinds here match the six places
        // exactly.
        SetTurrets(
            "rocketLauncherPrefab: Templates/Turrets/RocketLauncher, laserPrefab: Templates/Turrets/Laser, "
            "teslaPrefab: Templates/Turrets/Tesla, railgunPrefab: Templates/Turrets/Railgun, "
            "inhibitorPrefab: Templates/Turrets/Inhibitor, hivePrefab: Templates/Turrets/Hive");
    }
};

TEST_F(LostBattleTest, RocketsFieldsAndDronesInTheAirOutliveTheirTurretsCleanly) {
    StartStage();
    // Moves on with each build, so the kinds take places 0 to 5 in the order of the list.
    std::size_t slot = 0;
    for (const char* kind : {"Rockets", "Laser", "Tesla", "Railgun", "Inhibitor", "Hive"})
        ASSERT_TRUE(Build(Card(kind), slot++)) << kind;
    // Offered to all six turrets, though it is meant for the rocket launcher; this is why small
    // rockets are counted at the end too.
    TurretsController::Current()->ApplyCard(Card("Small"));
    // Twelve enemies in a loose crowd: x runs from -3 to 2.5 in steps of 0.5 while z cycles
    // through 6, 7 and 8. The sixth, for example, stands at x -0.5 and z 8.
    for (int i = 0; i < 12; ++i) Place("Brute", {-3 + 0.5f * static_cast<float>(i), 0, 6 + i % 3});

    // Until rockets fly, a field stands and drones hover.
    const auto count = [](std::string_view name) {
        // Compares type names as they are registered, so the spelling "Missle" must stay as it is.
        // The visitor returns false to go on to the next component, and inactive objects are left
        // out.
        int found = 0;
        Scene::World().VisitComponents(Search::ActiveOnly, [&](Component& component) {
            found += component.GetComponentType().name == name ? 1 : 0;
            return false;
        });
        return found;
    };
    // All three must exist at the same moment, or the defeat would not catch each of them in use.
    RunUntil([&] { return count("Missle") > 0 && count("SlowDownField") > 0 && count("HiveDrone") > 0; });

    Hero().DealDamage(1e6f);
    host.RunFrames();
    // The list keeps its six entries after the defeat, but each reference is now empty. Code that
    // walks BuildedTurrets has to check an entry before using it.
    EXPECT_TRUE(TurretsController::Current()->BuildedTurrets.size() == 6);
    EXPECT_TRUE(std::ranges::none_of(TurretsController::Current()->BuildedTurrets,
                                     [](const Ref<Turret>& turret) { return static_cast<bool>(turret); }));
    // Everything that was in the air finishes on its own, in the name of turrets that are gone.
    host.Wait(12);
    // No count can be negative, so a sum of zero means that none of the four kinds of object is
    // left.
    EXPECT_EQ(count("Missle") + count("SmallMissle") + count("SlowDownField") + count("HiveDrone"), 0);
}

}  // namespace

}  // namespace Tests
