/*
 * Checks turret progress outside battle: paying for upgrades, unlocking kinds by stage and reading
 * damaged or older saves. Each test loads a save through Start, acts on the turrets manager, and
 * then compares its answers with the log, the event notes and the stored save.
 */
#include "GameAssets/Scripts/Turrets/TurretsManager.h"
#include "Tests/Support/ProgressionTest.h"

namespace Tests {

namespace {

class TurretProgressTest : public ProgressionTest {
protected:
    // Bound when the fixture is constructed, before Start loads a save, so the manager must remain
    // the same object throughout.
    TurretsManager& turrets = Global::TurretsManager();
};

TEST_F(TurretProgressTest, UpgradesArePaidStopAtTheLastLevelAndOpenGatedCards) {
    Start();
    EventBus::TurretUpgraded.Add(
        Forever, [](std::string_view name, int level) { Note(Format("{0} {1}", name, level)); });
    TurretItem& gun = *turrets.GetTurretItem(Turret(Gun));
    const CardConfig& gated = *Asset::Load<CardConfig>("Cards.Gated");
    // Tried without the blueprints it needs: no level is gained and the tutorial stays open.
    turrets.UpgradeTurret(gun);
    EXPECT_FALSE(turrets.HasUpgradeableTurrets()) << "the free upgrade of the rockets is still locked";
    EXPECT_FALSE(IsCompleted(ETutorialType::UpgradeTurret));

    turrets.AddBlueprints(*Turret(Gun), 9);
    EXPECT_TRUE(turrets.HasUpgradeableTurrets());
    turrets.UpgradeTurret(gun);
    EXPECT_THAT(TakeLog("Turret Upgrade"), ElementsAre("Turret Upgrade: (Machine Gun, Level 0 -> 1)"));
    // The card that unlocks it is available already, so it is the gun's level that still holds the
    // gated card back.
    EXPECT_FALSE(turrets.IsCardAvailable(gated));
    EXPECT_TRUE(turrets.IsCardAvailable(*gated.Unlocker()));

    turrets.UpgradeTurret(gun);
    turrets.UpgradeTurret(gun);
    // The log counts levels from 0 and the event from 1, so 0 -> 1 is noted as "Gun 2". The third
    // call finds the last level and adds no note.
    EXPECT_THAT(TakeNotes(), ElementsAre("Gun 2", "Gun 3"));
    EXPECT_TRUE(turrets.IsCardAvailable(gated));
    EXPECT_EQ(gun.GetCurLevelAttack(), 15);
    EXPECT_EQ(GetAmount(ECurrencyType::Soft), 2900);
    EXPECT_EQ(Save().TurretsBlueprintsData().GetAmount(Gun), 4);
    EXPECT_TRUE(IsCompleted(ETutorialType::UpgradeTurret));
}

TEST_F(TurretProgressTest, AKindUnlocksWithItsStageAndStaysListed) {
    Start(R"({"completedLevels":4})");
    EXPECT_THAT(turrets.GetUnlockedTurrets(), ElementsAre(Turret(Gun), Turret(Rockets), Turret(Laser)));
    Save().SetCompletedLevels(0);
    // The list keeps the laser after the progress is set back, while IsTurretUnlocked goes by the
    // current progress.
    EXPECT_EQ(turrets.GetUnlockedTurrets().size(), 3);
    EXPECT_FALSE(turrets.IsTurretUnlocked(*Turret(Laser)));
}

TEST_F(TurretProgressTest, ASaveGainsNewKindsAndKeepsUnknownOnesAndWildLevels) {
    Start(
        R"({"turretsData":{"turrets":[{"ID":50,"Level":3},{"ID":1,"Level":2147483647},{"ID":2,"Level":-4}]}})");
    EXPECT_THAT(TakeLog("Add TurretItem"), ElementsAre(testing::EndsWith("= 3"), testing::EndsWith("= 4")));
    EXPECT_THAT(Stored(), HasSubstr(R"({"ID":50,"Level":3,)"));
    // A level beyond the last reads as the last, with the same attack of 15 that paid upgrades
    // reach; a negative one reads as an attack of 0.
    EXPECT_EQ(turrets.GetTurretItem(Turret(Gun))->GetCurLevelAttack(), 15);
    EXPECT_EQ(turrets.GetTurretItem(Turret(Rockets))->GetCurLevelAttack(), 0);
    EXPECT_FALSE(turrets.HasUpgradeableTurrets());

    EXPECT_EQ(turrets.GetTurretItem(nullptr), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("Turret Config is NULL"));
}

}  // namespace

}  // namespace Tests
