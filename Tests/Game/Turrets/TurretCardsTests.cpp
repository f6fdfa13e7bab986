#include "Engine/Core/EnumMembers.h"
#include "GameAssets/Scripts/Turrets/TurretsController.h"
#include "Tests/Support/BattleTest.h"

namespace Tests {

namespace {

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
    TurretCardsTest() {
        Write("Parameters/DebugParameters", "disableHeroFire: true");
        std::string cards = Format(
            "Build: {type: Build{0}, isBuilding: true, tier: 1, turret: Configs/Turrets.{0}, "
            "icon: Sprites/Icons/Gem.svg}\n",
            GetParam().name);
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
        const int before = turret->Cards();
        TurretsController::Current()->ApplyCard(Card(type.name));
        EXPECT_EQ(turret->Cards() - before, type.name.starts_with(GetParam().name) ? 1 : 0);
    }
    EXPECT_EQ(turret->AppliedCards().size(), static_cast<std::size_t>(turret->Cards()));
}

INSTANTIATE_TEST_SUITE_P(EachKind, TurretCardsTest,
                         testing::Values(Kind{"ShootingTurret", "shootingTurretPrefab"},
                                         Kind{"RocketLauncher", "rocketLauncherPrefab"},
                                         Kind{"Laser", "laserPrefab"}, Kind{"Tesla", "teslaPrefab"},
                                         Kind{"Railgun", "railgunPrefab"},
                                         Kind{"Inhibitor", "inhibitorPrefab"}, Kind{"Hive", "hivePrefab"}),
                         [](const testing::TestParamInfo<Kind>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace

}  // namespace Tests
