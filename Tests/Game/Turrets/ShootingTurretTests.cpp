/*
 * Plays short battles with one machine gun and looks mostly at the bullets themselves: when a
 * volley leaves, how many bullets it has, where they head and what damage, shells and explosion
 * they carry. The constructor writes the gun and its cards as assets; a test then starts the
 * stage, builds the gun, applies cards and takes a volley with NextVolley or counts them with
 * Volleys. Both helpers clear bullets out of the scene, because a leftover would pass for a new
 * volley.
 */
#include "Engine/Scene/Scene.h"
#include "GameAssets/Scripts/Bullets/Bullet.h"
#include "GameAssets/Scripts/Turrets/TurretsController.h"
#include "Tests/Support/BattleTest.h"

namespace Tests {

namespace {

// A machine gun whose head turns and carries the muzzle, firing every second, with one card of each type.
class ShootingTurretTest : public BattleTest {
protected:
    ShootingTurretTest() {
        // Bullets are searched for in the whole scene, so shots of the hero would be taken for the
        // gun's.
        Write("Parameters/DebugParameters", "disableHeroFire: true");
        Write("Battle/Gun", R"(
ShootingTurret: {config: Battle.Gun, states: [Head], destroyVFX: Wreck, fireRate: 1, shells: 0, shellsAngle: 10,
                 fireAngle: 15, explosionRange: 2, bulletPrefabs: [Battle/Bullet], firePivots: [Head/Muzzle],
                 rotationPivots: [Head]}
children:
  - {name: Head, position: [0, 0.6, 0], children: [{name: Muzzle, position: [0, 0.3, 0.5]}]}
  - {name: Wreck, active: false})");
        Write("Cards", R"(
Build: {type: BuildShootingTurret, isBuilding: true, tier: 1, turret: Battle.Gun, icon: Sprites/Icons/Gem.svg}
Damage: {type: ShootingTurretDamage, floatValue: 2, tier: 1, icon: Sprites/Icons/Gem.svg}
AddBullet: {type: ShootingTurretAddBullet, intValue: 2, floatValue: 0.5, tier: 1, icon: Sprites/Icons/Gem.svg}
Range: {type: ShootingTurretRange, intValue: 2, floatValue: 5, tier: 1, icon: Sprites/Icons/Gem.svg}
Ricochet: {type: ShootingTurretRicochet, intValue: 1, tier: 1, icon: Sprites/Icons/Gem.svg}
FireRate: {type: ShootingTurretFireRate, floatValue: 2, tier: 1, icon: Sprites/Icons/Gem.svg}
Explosion: {type: ShootingTurretExplosion, tier: 1, icon: Sprites/Icons/Gem.svg}
ExplosionRange: {type: ShootingTurretExplosionRange, floatValue: 1.5, tier: 1, icon: Sprites/Icons/Gem.svg}
Laser: {type: LaserDamage, floatValue: 2, tier: 1, icon: Sprites/Icons/Gem.svg}
Rocket: {type: RocketLauncherAddRocket, intValue: 1, floatValue: 2, tier: 1, icon: Sprites/Icons/Gem.svg})");
    }

    static std::vector<Ref<Bullet>> Bullets() { return Scene::World().FindAllInChildren<Bullet>(); }

    /// Runs until the next volley has left, and returns its bullets.
    std::vector<Ref<Bullet>> NextVolley() {
        for (const Ref<Bullet>& bullet : Bullets()) bullet->Object().Destroy();
        host.RunFrames();
        RunUntil([] { return !Bullets().empty(); });
        return Bullets();
    }

    /// How many volleys leave in that many seconds.
    int Volleys(double seconds) {
        int volleys = 0;
        const double end = Time::Now() + seconds;
        // The small margin keeps rounding in the frame times from adding one more frame.
        while (Time::Now() < end - 1e-6) {
            host.RunFrames();
            if (Bullets().empty()) continue;
            ++volleys;
            for (const Ref<Bullet>& bullet : Bullets()) bullet->Object().Destroy();
        }
        return volleys;
    }

    /// The bullet's heading about the vertical, in degrees from +z toward +x.
    static float Heading(const Bullet& bullet) {
        const Vec3 forward = bullet.GetTransform().Forward();
        // With x before z, 0 is straight ahead along +z, 90 is +x and -90 is -x.
        return glm::degrees(std::atan2(forward.x, forward.z));
    }
};

TEST_F(ShootingTurretTest, CardsOfOtherKindsAreRefused) {
    StartStage();
    const Ref<Turret> gun = Build(Card("Build"), 2);
    gun->ApplyCard(Card("Laser"));
    gun->ApplyCard(Card("Rocket"));
    EXPECT_EQ(gun->Cards(), 0);
    EXPECT_FLOAT_EQ(NextVolley().at(0)->Damage, 10);
}

TEST_F(ShootingTurretTest, ExplosionRangeCardsScaleTheRadiusOnceExplosionsAreOn) {
    StartStage();
    const Ref<Turret> gun = Build(Card("Build"), 2);
    gun->ApplyCard(Card("ExplosionRange"));
    gun->ApplyCard(Card("Explosion"));
    gun->ApplyCard(Card("ExplosionRange"));
    // 2 * 1.5 * 1.5 = 4.5: the range card applied before the explosion card counts too.
    EXPECT_FLOAT_EQ(NextVolley().at(0)->ExplosionRadius, 4.5f);
}

TEST_F(ShootingTurretTest, TheFirstVolleyComesAfterHalfTheRateAndAHalvedRateFiresTwiceAsOften) {
    StartStage();
    const Ref<Turret> gun = Build(Card("Build"), 2);
    // The gun stood a few frames before the tap's last frame.
    EXPECT_EQ(Volleys(0.35), 0);
    EXPECT_EQ(Volleys(0.15), 1);
    // Counted from the first volley, the next ones leave at 1, 1.5, 2, 2.5 and 3 s. That volley
    // left up to 0.15 s before the coming count starts, so its 3 s still take in the last of the
    // five.
    gun->ApplyCard(Card("FireRate"));
    // The wait under way still lasts a second; those after it half as long.
    EXPECT_EQ(Volleys(3), 5);
}

TEST_F(ShootingTurretTest, TheSecondAndThirdBulletsFanOutAndTheRestFollowTheFirstAtShotHeight) {
    StartStage();
    const Ref<Turret> gun = Build(Card("Build"), 2);
    gun->ApplyCard(Card("AddBullet"));
    gun->ApplyCard(Card("AddBullet"));
    const std::vector<Ref<Bullet>> volley = NextVolley();
    ASSERT_EQ(volley.size(), 5u);
    std::vector<float> headings;
    for (const Ref<Bullet>& bullet : volley) {
        // Rounded to whole degrees so that the offsets of 15, the gun's fireAngle, compare
        // exactly.
        headings.push_back(std::round(Heading(*bullet)));
        EXPECT_NEAR(bullet->Position().y, 0.625f, 1e-4f);
    }
    // Nothing is alive to turn to but the grunt far ahead, on the lane's left.
    const float straight = headings[0];
    EXPECT_THAT(headings, ElementsAre(straight, straight - 15, straight + 15, straight, straight));
}

TEST_F(ShootingTurretTest, EachBulletOfAVolleyRollsItsOwnCriticalHit) {
    Write("Parameters/TurretsParameters", "criticalChance: 0.5\ncriticalDamageMultiplier: 3");
    StartStage();
    const Ref<Turret> gun = Build(Card("Build"), 2);
    // Ten cards make 1 + 10 * 2 = 21 bullets, their damage halved ten times to about 0.0098. Were
    // one roll shared, the number of critical ones would be 0 or 21; with separate rolls that
    // happens about once in a million runs.
    for (int i = 0; i < 10; ++i) gun->ApplyCard(Card("AddBullet"));
    int critical = 0;
    const std::vector<Ref<Bullet>> volley = NextVolley();
    for (const Ref<Bullet>& bullet : volley) {
        critical += bullet->IsCritical ? 1 : 0;
        EXPECT_FLOAT_EQ(bullet->Damage, (bullet->IsCritical ? 3 : 1) * 10 * std::pow(0.5f, 10.0f));
    }
    EXPECT_GT(critical, 0);
    EXPECT_LT(critical, static_cast<int>(volley.size()));
}

TEST_F(ShootingTurretTest, ItTurnsToTheEnemyNearestTheLineAndShootsIt) {
    // No wave brings enemies of its own, so the two brutes are the whole choice.
    SetWaves("[]");
    StartStage();
    // Both stand where hits count in full.
    const Ref<Enemy> near = Place("Brute", {2.5f, 0, 1.8f});
    // Closer to the gun than the other, about 4.3 units against 4.9, but a tenth farther from the
    // line, and so not chosen.
    const Ref<Enemy> far = Place("Brute", {-2.5f, 0, 1.9f});
    Build(Card("Build"), 2);
    // Volleys leave about 0.5, 1.5 and 2.5 s after the build, three hits of 10; the fourth would
    // leave at 3.5 s.
    host.Wait(3.2);
    EXPECT_FLOAT_EQ(near->MaxHealth() - near->Health(), 30);
    EXPECT_FLOAT_EQ(far->MaxHealth() - far->Health(), 0);

    // With nobody left, it keeps its facing and fires on.
    near->DealDamage(1e6f);
    far->DealDamage(1e6f);
    host.RunFrames();
    const float facing = Heading(*NextVolley().at(0));
    // The near brute stood about 40 degrees to the right, so a gun that had swung back to straight
    // ahead would fail here.
    EXPECT_GT(facing, 30);
    EXPECT_NEAR(Heading(*NextVolley().at(0)), facing, 0.01f);
}

struct CardCase {
    std::string_view card;
    std::function<void(const std::vector<Ref<Bullet>>&)> check;
};

// GoogleTest finds this by argument-dependent lookup and prints the card's name; without it a
// failure would show the case as raw bytes.
void PrintTo(const CardCase& c, std::ostream* out) {
    *out << c.card;
}

class ShootingTurretCardTest : public ShootingTurretTest, public testing::WithParamInterface<CardCase> {};

TEST_P(ShootingTurretCardTest, ChangesTheVolley) {
    StartStage();
    const Ref<Turret> gun = Build(Card("Build"), 2);
    gun->ApplyCard(Card(GetParam().card));
    EXPECT_EQ(gun->Cards(), 1);
    // The first volley leaves about half a second after the build, so the card is in effect before
    // a bullet is made.
    GetParam().check(NextVolley());
}

INSTANTIATE_TEST_SUITE_P(
    EachType, ShootingTurretCardTest,
    testing::Values(CardCase{"Damage", [](const auto& volley) { EXPECT_FLOAT_EQ(volley.at(0)->Damage, 20); }},
                    CardCase{"AddBullet",
                             [](const auto& volley) {
                                 // Has to stop the check here if it fails, since the next line
                                 // reads the third bullet, whose damage is halved to 5.
                                 ASSERT_EQ(volley.size(), 3u);
                                 EXPECT_FLOAT_EQ(volley.at(2)->Damage, 5);
                             }},
                    CardCase{"Range",
                             [](const auto& volley) {
                                 // The card adds to both values: 0 + 2 shells and 10 + 5 degrees.
                                 EXPECT_EQ(volley.at(0)->Shells, 2);
                                 EXPECT_FLOAT_EQ(volley.at(0)->ShellsAngle, 15);
                             }},
                    CardCase{"Ricochet", [](const auto& volley) { EXPECT_EQ(volley.at(0)->Ricochets, 1); }},
                    CardCase{"Explosion",
                             [](const auto& volley) {
                                 EXPECT_TRUE(volley.at(0)->IsExplosionEnabled);
                                 EXPECT_FLOAT_EQ(volley.at(0)->ExplosionChance, 1);
                                 EXPECT_FLOAT_EQ(volley.at(0)->ExplosionRadius, 2);
                             }},
                    CardCase{"ExplosionRange",
                             [](const auto& volley) {
                                 // Without explosions on, the bullet keeps its own.
                                 EXPECT_FALSE(volley.at(0)->IsExplosionEnabled);
                                 EXPECT_FLOAT_EQ(volley.at(0)->ExplosionRadius, 0);
                             }}),
    [](const testing::TestParamInfo<CardCase>& info) { return std::string(info.param.card); });

}  // namespace

}  // namespace Tests
