/*
 * Builds inhibitor turrets on an empty stage and follows the slowing fields they shoot, from
 * launch through planting and ticking to their end. A field does its work only once planted, so
 * most tests run until then and measure time from that moment. Damage is read as what an enemy has
 * lost, and slowing as the speed of its navigation agent. The fixture writes its own turret, field
 * and cards, and the numbers expected in the tests follow from those values.
 */
#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Scene/Scene.h"
#include "GameAssets/Scripts/Bullets/SlowDownField.h"
#include "Tests/Support/BattleTest.h"

namespace Tests {

namespace {

using testing::FloatEq;
using testing::SizeIs;

// An inhibitor of 10 damage that shoots every 6 s, first after 3 s. Its fields fly at 20 units a second,
// stay 2 s with a radius of 1.5, tick every 0.5 s, halve the speed of ordinary enemies, and explode for twice
// the damage once the card is taken.
class InhibitorTest : public BattleTest {
protected:
    // Must equal the fireRate in the inhibitor prefab below, because the waits in the tests are
    // computed from it.
    static constexpr float FireRate = 6;

    InhibitorTest() {
        // With the hero's fire off and critical hits ruled out, the losses are exact multiples of
        // the field's damage.
        Write("Parameters/DebugParameters", "disableHeroFire: true");
        Write("Parameters/TurretsParameters", "criticalChance: 0");
        Write("Kinds", R"(
Inhibitor: {id: 6, title: Inhibitor, unlockLvl: 99, icon: Sprites/Icons/Gem.svg, simpleIcon: Sprites/Icons/Gem.svg,
            upgradeSteps: [{attack: 10}]})");
        Write("DataBanks/TurretsBank", "items: [Battle.Gun, Kinds.Inhibitor]");
        Write("Battle/Field", R"(
SlowDownField: {fireRate: 0.5, speed: 20, flyVFX: Fly, fieldVFX: Disc, explosionDamageMultiplier: 2,
                explosionVFX: Battle/Puff}
children: [{name: Fly}, {name: Disc, active: false}])");
        Write("Battle/Inhibitor", R"(
Inhibitor: {config: Kinds.Inhibitor, states: [Head], destroyVFX: Wreck, fieldDuration: 2, fieldRange: 1.5, fireRate: 6,
            movementSpeedMultiplier: 0.5, slowDownFieldPrefabs: [Battle/Field], firePivots: [Head/Muzzle],
            rotationPivots: [Head]}
children:
  - {name: Head, position: [0, 0.6, 0], children: [{name: Muzzle, position: [0, 0.3, 0.5]}]}
  - {name: Wreck, active: false})");
        SetTurrets("inhibitorPrefab: Battle/Inhibitor");
        Write("Cards", R"(
Build: {type: BuildInhibitor, isBuilding: true, tier: 1, turret: Kinds.Inhibitor, icon: Sprites/Icons/Gem.svg}
Range: {type: InhibitorSlowdownRange, floatValue: 1.5, floatValue2: 1.2, tier: 1, icon: Sprites/Icons/Gem.svg}
Duration: {type: InhibitorSlowdownDuration, floatValue: 2, tier: 1, icon: Sprites/Icons/Gem.svg}
Damage: {type: InhibitorDamage, floatValue: 2, tier: 1, icon: Sprites/Icons/Gem.svg}
Explosion: {type: InhibitorExplosion, tier: 1, icon: Sprites/Icons/Gem.svg}
SecondField: {type: InhibitorSlowdownField, tier: 1, icon: Sprites/Icons/Gem.svg}
Gun: {type: ShootingTurretDamage, floatValue: 2, tier: 1, icon: Sprites/Icons/Gem.svg}
Rocket: {type: RocketLauncherDamage, floatValue: 2, tier: 1, icon: Sprites/Icons/Gem.svg})");
    }

    Ref<Turret> BuildInhibitor(std::size_t slot = 2) { return Build(Card("Build"), slot); }

    static std::vector<Ref<SlowDownField>> Fields() {
        return Scene::World().FindAllInChildren<SlowDownField>();
    }

    /// Runs until a field has planted.
    void RunUntilPlanted() {
        // One planted field is enough, so this returns while others may still be in flight.
        RunUntil([] {
            return std::ranges::any_of(Fields(),
                                       [](const Ref<SlowDownField>& field) { return field->IsPlanted(); });
        });
    }

    static float Speed(const Enemy& enemy) { return enemy.Object().Find<NavigationAgent>()->Speed(); }
};

TEST_F(InhibitorTest, TheFirstShotComesAfterHalfTheRateAndNoneGoesWithNobodyAlive) {
    StartEmptyStage();
    const Ref<Enemy> brute = Place("Brute", {0, 0, 6});
    BuildInhibitor();
    // The first shot is due at 6 / 2 = 3 s; the checks fall at 2.9 s and 3.1 s.
    host.Wait(FireRate / 2 - 0.1);
    EXPECT_THAT(Fields(), IsEmpty());
    host.Wait(0.2);
    EXPECT_THAT(Fields(), SizeIs(1));

    brute->DieOnFail();
    // This wait runs from 3.1 s to 9.1 s, past the shot due at 9 s, and the first field has long
    // ended by then.
    host.Wait(FireRate);
    EXPECT_THAT(Fields(), IsEmpty());
}

TEST_F(InhibitorTest, AFieldPlantsWhereTheEnemyNearestTheLineStoodAndHurtsAllInsideAtEachTick) {
    StartEmptyStage();
    const Ref<Enemy> first = Place("Brute", {-2, 0, 6});
    const Ref<Enemy> nearest = Place("Brute", {1, 0, 2});
    // The boss stands 1.3 from the field's centre, inside the radius of 1.5, and the next enemy
    // 2.3 from it, outside.
    const Ref<Enemy> beside = Place("Boss", {2.3f, 0, 2});
    const Ref<Enemy> outside = Place("Brute", {3.3f, 0, 2});
    BuildInhibitor();
    host.Wait(FireRate / 2);
    const Ref<SlowDownField> field = Fields().at(0);
    RunUntilPlanted();
    EXPECT_LT(glm::distance(field->Position(), nearest->Position()), 1e-4f);

    // Ticks come every 0.5 s from planting, for the 2 s that it stays.
    host.Wait(0.45);
    EXPECT_FLOAT_EQ(Lost(*nearest), 0);
    host.Wait(0.1);
    EXPECT_FLOAT_EQ(Lost(*nearest), 10);
    host.Wait(2);
    EXPECT_FALSE(field);
    // Four ticks in 2 s at 10 damage make 40 for both enemies inside.
    const std::vector<float> lost{Lost(*nearest), Lost(*beside), Lost(*outside), Lost(*first)};
    EXPECT_THAT(lost, ElementsAre(40, 40, 0, 0));
}

TEST_F(InhibitorTest, OrdinaryEnemiesInsideAreSlowedAndBossesAreNot) {
    StartEmptyStage();
    const Ref<Enemy> spitter = Place("Spitter", {-0.5f, 0, 8});
    const Ref<Enemy> boss = Place("Boss", {0.5f, 0, 8});
    const Ref<Enemy> away = Place("Spitter", {3, 0, 9});
    // A speed of 4 tells the boss apart from the spitters, which go at 6, or 3 when slowed; a
    // slowed boss would show 2.
    boss->Object().Find<NavigationAgent>()->SetSpeed(4);
    BuildInhibitor();
    RunUntilPlanted();
    host.RunFrames();
    const auto speeds = [&] { return std::vector<float>{Speed(*spitter), Speed(*boss), Speed(*away)}; };
    EXPECT_THAT(speeds(), ElementsAre(3, 4, 6));
    host.Wait(1);
    // The loss proves that the boss was inside the field, so its unchanged speed is not due to a
    // miss.
    EXPECT_GT(Lost(*boss), 0);

    host.Wait(1.5);
    EXPECT_THAT(Fields(), IsEmpty());
    EXPECT_THAT(speeds(), ElementsAre(6, 4, 6));
}

TEST_F(InhibitorTest, OverlappingFieldsSlowOnceAndTheSpeedReturnsOnlyWhenTheLastHasEnded) {
    StartEmptyStage();
    const Ref<Enemy> spitter = Place("Spitter", {0, 0, 8});
    BuildInhibitor(1);
    // The turrets are built a second apart so that their fields, which stay 2 s, overlap for about
    // a second.
    host.Wait(1);
    BuildInhibitor(3);
    RunUntilPlanted();
    host.Wait(1.1);
    ASSERT_THAT(Fields(), SizeIs(2));
    // Slowing twice would give 6 * 0.5 * 0.5 = 1.5.
    EXPECT_FLOAT_EQ(Speed(*spitter), 3);

    RunUntil([] { return Fields().size() == 1; });
    host.RunFrames();
    // The first field to end must not restore the speed while the second still covers the enemy.
    EXPECT_FLOAT_EQ(Speed(*spitter), 3);
    RunUntil([] { return Fields().empty(); });
    host.RunFrames();
    EXPECT_FLOAT_EQ(Speed(*spitter), 6);
}

TEST_F(InhibitorTest, ASecondFieldGoesToAnotherEnemyOnlyWhenThereIsOne) {
    StartEmptyStage();
    const Ref<Enemy> only = Place("Brute", {0, 0, 6});
    BuildInhibitor()->ApplyCard(Card("SecondField"));
    // The card allows a second field, but with a single enemy there is no other target for it.
    host.Wait(FireRate / 2 + 0.05);
    EXPECT_THAT(Fields(), SizeIs(1));

    const Ref<Enemy> other = Place("Brute", {-3, 0, 10});
    // Leads past the second shot at 9 s, by which time the field of the first shot is gone and
    // both fields found are new.
    host.Wait(FireRate);
    RunUntil([] { return Fields().size() == 2 && Fields()[0]->IsPlanted() && Fields()[1]->IsPlanted(); });
    for (const Ref<Enemy>& enemy : {only, other}) {
        // Each enemy needs a field on its own spot, so two fields on one enemy would fail.
        EXPECT_TRUE(std::ranges::any_of(Fields(), [&](const Ref<SlowDownField>& field) {
            return glm::distance(field->Position(), enemy->Position()) < 1e-4f;
        }));
    }
}

TEST_F(InhibitorTest, APlantedFieldKeepsWhatItWasGiven) {
    StartEmptyStage();
    const Ref<Enemy> centre = Place("Brute", {0, 0, 2});
    const Ref<Enemy> aside = Place("Brute", {2, 0, 2});
    const Ref<Turret> inhibitor = BuildInhibitor();
    RunUntilPlanted();
    const Ref<SlowDownField> field = Fields().at(0);
    // The cards come after planting and before the first tick at 0.5 s, so all four ticks use the
    // raised damage.
    for (const std::string_view card : {"Range", "Duration", "Explosion"}) inhibitor->ApplyCard(Card(card));

    // The turret's damage has grown by the range card, but the field's reach, time and end are as they were.
    host.Wait(1);
    // A field that took up the range card would measure 1.5 * 1.5 = 2.25 and reach the enemy
    // standing 2 units aside.
    EXPECT_FLOAT_EQ(Named(field->Object(), "Disc").GetTransform().LocalScale().x, 1.5f);
    // At 2.4 s a field of the old 2 s is over, while a doubled one would stay until 4 s.
    host.Wait(1.4);
    EXPECT_FALSE(field);
    // Four ticks of 10 * 1.2 = 12 and no explosion on top.
    EXPECT_FLOAT_EQ(Lost(*centre), 4 * 12);
    EXPECT_FLOAT_EQ(Lost(*aside), 0);
}

TEST_F(InhibitorTest, AFieldWhoseTurretIsGoneHurtsNobodyButStillLetsGoOfThoseItSlowed) {
    StartEmptyStage();
    const Ref<Enemy> spitter = Place("Spitter", {0, 0, 8});
    const Ref<Turret> inhibitor = BuildInhibitor();
    // With this card an explosion at the field's end would also show up in the loss.
    inhibitor->ApplyCard(Card("Explosion"));
    RunUntilPlanted();
    host.RunFrames();
    EXPECT_FLOAT_EQ(Speed(*spitter), 3);
    inhibitor->Object().Destroy();

    // Taken after the turret is destroyed, so that whatever the field did before does not count.
    const float lost = Lost(*spitter);
    host.Wait(2.5);
    EXPECT_THAT(Fields(), IsEmpty());
    EXPECT_FLOAT_EQ(Lost(*spitter), lost);
    EXPECT_FLOAT_EQ(Speed(*spitter), 6);
}

TEST_F(InhibitorTest, AFieldRemovedBeforeItsEndLetsGoOfThoseItSlowed) {
    StartEmptyStage();
    const Ref<Enemy> spitter = Place("Spitter", {0, 0, 8});
    BuildInhibitor();
    RunUntilPlanted();
    host.RunFrames();
    EXPECT_FLOAT_EQ(Speed(*spitter), 3);
    Fields().at(0)->Object().Destroy();
    // One frame after the removal is enough for the speed to come back.
    host.RunFrames();
    EXPECT_FLOAT_EQ(Speed(*spitter), 6);
}

TEST_F(InhibitorTest, CardsOfOtherKindsAreRefused) {
    StartEmptyStage();
    const Ref<Enemy> brute = Place("Brute", {0, 0, 2});
    const Ref<Turret> inhibitor = BuildInhibitor();
    inhibitor->ApplyCard(Card("Gun"));
    inhibitor->ApplyCard(Card("Rocket"));
    EXPECT_EQ(inhibitor->Cards(), 0);
    RunUntilPlanted();
    host.Wait(2.4);
    // Four ticks of the plain 10 damage show that neither card had an effect, besides not being
    // counted.
    EXPECT_FLOAT_EQ(Lost(*brute), 40);
}

// What the first field does to the enemy it is sent to and to another 2 units away, past the plain radius.
struct CardCase {
    std::string_view card;
    float target;
    float other;
};

class InhibitorCardTest : public InhibitorTest, public testing::WithParamInterface<CardCase> {};

// The card is applied before the first shot, so that shot's field already carries it. The wait
// ends at 8 s: the longest field, planted soon after 3 s, stays 4 s, and the next shot comes at 9
// s.
TEST_P(InhibitorCardTest, ChangesTheField) {
    StartEmptyStage();
    const Ref<Enemy> target = Place("Brute", {0, 0, 2});
    const Ref<Enemy> other = Place("Brute", {2, 0, 2});
    const Ref<Turret> inhibitor = BuildInhibitor();
    inhibitor->ApplyCard(Card(GetParam().card));
    EXPECT_EQ(inhibitor->Cards(), 1);
    // Until well after the longest field has ended, and before the next shot.
    host.Wait(FireRate + 2);
    EXPECT_NEAR(Lost(*target), GetParam().target, 1e-3f);
    EXPECT_NEAR(Lost(*other), GetParam().other, 1e-3f);
}

// Range raises damage to 12 and the radius to 2.25, which takes in the other enemy. Duration
// doubles the stay to 4 s and so gives 8 ticks. Explosion adds 2 * 10 once to the 40 from ticks.
// SecondField gives the other enemy a field of its own, and at 2 units apart neither field reaches
// both.
INSTANTIATE_TEST_SUITE_P(EachType, InhibitorCardTest,
                         testing::Values(CardCase{"Range", 4 * 12, 4 * 12}, CardCase{"Duration", 8 * 10, 0},
                                         CardCase{"Damage", 4 * 20, 0}, CardCase{"Explosion", 4 * 10 + 20, 0},
                                         CardCase{"SecondField", 4 * 10, 4 * 10}),
                         [](const testing::TestParamInfo<CardCase>& info) {
                             return std::string(info.param.card);
                         });

}  // namespace

}  // namespace Tests
