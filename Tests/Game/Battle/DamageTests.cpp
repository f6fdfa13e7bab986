/*
 * Checks the path of a hit through DamageHelper: the weakness multiplier, the number shown on the
 * HUD and the totals per damage type. Source stands in for whatever dealt the damage and supplies
 * nothing but its type. The tests send hits to an enemy that is weak to fire, then compare its
 * lost health with the texts and colours that Numbers reads from the HUD. The second test also
 * reads the totals from the log.
 */
#include "GameAssets/Scripts/Damage/DamageHelper.h"
#include "GameAssets/Scripts/UI/FloatingText.h"
#include "GameAssets/Scripts/UI/UIController.h"
#include "Tests/Support/BattleTest.h"

namespace Tests {

namespace {

/// A source of any damage type.
struct Source final : Tracked, IDamageSource {
    explicit Source(EDamageType type) : type(type) {}
    EDamageType DamageType() const override { return type; }
    EDamageType type;
};

class DamageTest : public BattleTest {
protected:
    DamageTest() {
        Write("Parameters/DebugParameters", "disableHeroFire: true");
        // The enemy has 10000 health, so it outlives the hits of the first test. Its config and
        // prefab name each other, and the prefab takes the rest from the Grunt.
        Write("Weak", R"(
ToFire: {id: 7, title: Weak, icon: Sprites/Icons/Gem.svg, health: 10000, fireRate: 1, prefab: Battle/Weak,
         vulnerability: Fire, vulnerabilityMultiplier: 1.5})");
        Write("Battle/Weak", "use: Battle/Grunt\nEnemy: {config: Weak.ToFire}");
        StartStage();
    }

    /// The damage numbers shown, as their texts and colours.
    static std::vector<std::pair<std::string, Color>> Numbers() {
        std::vector<std::pair<std::string, Color>> shown;
        for (const Ref<FloatingText>& number :
             Global::UIController()->HUDLayer().FindAllInChildren<FloatingText>()) {
            const Ref<Label> label = number->Object().FindInChildren<Label>();
            shown.emplace_back(label->Text(), label->GetColor());
        }
        return shown;
    }
};

TEST_F(DamageTest, AWeaknessMultipliesTheHitAndColoursItsNumber) {
    const Ref<Enemy> weak = Place("Weak", {0, 0, 2});
    const Source fire(EDamageType::Fire);
    const Source physical(EDamageType::Physical);
    DamageHelper::DealDamage(fire, *weak, weak->Position(), 100, false);
    // The critical flag changes only the colour: the loss stays 100 * 1.5 = 150, with no further
    // multiplier added here.
    DamageHelper::DealDamage(fire, *weak, weak->Position(), 100, true);
    DamageHelper::DealDamage(physical, *weak, weak->Position(), 100, true);
    // Numbers are cut and not rounded, so 99.9 shows as 99 while the full 99.9 is taken from the
    // health.
    DamageHelper::DealDamage(physical, *weak, weak->Position(), 99.9f, false);
    EXPECT_FLOAT_EQ(Lost(*weak), 150 + 150 + 100 + 99.9f);
    EXPECT_THAT(Numbers(), ElementsAre(std::pair("150", DamageHelper::BonusDamageColor),
                                       std::pair("150", DamageHelper::BonusCriticalDamageColor),
                                       std::pair("100", DamageHelper::NormalCriticalDamageColor),
                                       std::pair("99", DamageHelper::NormalDamageColor)));
}

TEST_F(DamageTest, AHitFarAwayOrOnTheDeadShowsItsNumberAndCountsInTheTotals) {
    const Ref<Enemy> far = Place("Weak", {0, 0, 60});
    const Ref<Enemy> dead = Place("Weak", {0, 0, 2});
    dead->DealDamage(1e6f);
    DamageHelper::ClearStats();
    const Source fire(EDamageType::Fire);
    // The hit is worth 0.4 * 1.5 = 0.6, which would be cut to 0, but the number shown is at least
    // 1. At this distance no health is lost.
    DamageHelper::DealDamage(fire, *far, far->Position(), 0.4f, false);
    DamageHelper::DealDamage(fire, *dead, dead->Position(), 1000, false);
    EXPECT_FLOAT_EQ(Lost(*far), 0);
    EXPECT_THAT(Numbers(), ElementsAre(std::pair("1", DamageHelper::BonusDamageColor),
                                       std::pair("1500", DamageHelper::BonusDamageColor)));
    host.Wait(20);
    // Earlier log lines are taken out first. The totals then hold 0.6 + 1500 = 1500.6, and over 20
    // seconds that is about 75 a second; the pattern also accepts 74 because the wait ends on a
    // frame.
    TakeLog();
    DamageHelper::ShowStats(true);
    EXPECT_THAT(TakeLog("[Stats]"), ElementsAre(testing::ContainsRegex("Fire - 1500.6, DPS: 7[45]\\.")));
    // The first call with true emptied the totals, so a second has nothing to report.
    DamageHelper::ShowStats(true);
    EXPECT_THAT(TakeLog("[Stats]"), IsEmpty());
}

}  // namespace

}  // namespace Tests
