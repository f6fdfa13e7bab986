/*
 * Checks the hero's levels, shots, aim and death. Unlike the other battle fixtures this one leaves
 * his fire on, because NextShot waits for real shots and picks out the bullets it has not returned
 * before. Apply gives him cards directly, without the rules for offers, and a card shows its
 * effect in the next shot. The remaining tests listen to events and compare their order and
 * contents.
 */
#include "GameAssets/Scripts/Bullets/Bullet.h"
#include "GameAssets/Scripts/Cards/CardConfig.h"
#include "GameAssets/Scripts/Common/Extensions.h"
#include "Tests/Support/BattleTest.h"

namespace Tests {

namespace {

class HeroTest : public BattleTest {
protected:
    HeroTest() {
        Write("Cards", R"(
Twin: {type: HeroAddBullet, intValue: 2, floatValue: 0.5, tier: 1, icon: Sprites/Icons/Gem.svg}
Sides: {type: HeroSubBullets, tier: 1, icon: Sprites/Icons/Gem.svg}
MoreSides: {type: HeroExtraSubBullets, tier: 1, icon: Sprites/Icons/Gem.svg}
Sharp: {type: HeroDamage, floatValue: 2, tier: 1, icon: Sprites/Icons/Gem.svg}
Keen: {type: HeroCriticalChance, floatValue: 1, tier: 1, icon: Sprites/Icons/Gem.svg}
Turret: {type: ShootingTurretDamage, floatValue: 2, tier: 1, icon: Sprites/Icons/Gem.svg})");
        SetHero("criticalDamage: 2");
    }

    static void Apply(std::string_view card, int times = 1) {
        // Nothing here checks limits or unlockers, so a card can be applied as often as a test
        // needs.
        for (int i = 0; i < times; ++i) Hero().ApplyCard(*Asset::Load<CardConfig>(Format("Cards.{0}", card)));
    }

    /// Runs to the next shot and returns its bullets.
    std::vector<Ref<Bullet>> NextShot() {
        std::vector<Ref<Bullet>> shot;
        // Gives up after 600 frames and then returns an empty list, so callers that take the first
        // bullet depend on the hero firing within that time.
        for (int frame = 0; frame < 600 && shot.empty(); ++frame) {
            host.RunFrames();
            for (const Ref<Bullet>& bullet : Scene::Active().Object().FindAllInChildren<Bullet>()) {
                if (std::ranges::find(seen, bullet) == seen.end()) shot.push_back(bullet);
            }
        }
        seen.insert(seen.end(), shot.begin(), shot.end());
        return shot;
    }

    // Holds the bullets of earlier shots, some of which may still be flying when the next one is
    // fired.
    std::vector<Ref<Bullet>> seen;
};

TEST_F(HeroTest, ExperienceRaisesOneLevelAKillAndStopsAtTheTop) {
    SetHero("fireRate: 10, maxLevel: 4, levelsXP: [10, 20]");
    Write("Rich",
          R"(Kind: {id: 9, title: Rich, icon: Sprites/Icons/Gem.svg, health: 1, fireRate: 1, xpBounty: 25,
                             prefab: Battle/Rich})");
    Write("Battle/Rich", "use: Battle/Grunt\nEnemy: {config: Rich.Kind}");
    StartStage();
    std::vector<std::string> reports;
    EventBus::HeroExperienceChanged.Add(Forever, [&](int xp, int needed, int level) {
        reports.push_back(Format("{0}/{1} L{2}", xp, needed, level));
    });
    int levelUps = 0;
    Hero().LevelIncreased.Add(Forever, [&] { ++levelUps; });
    for (int kill = 0; kill < 4; ++kill) Place("Rich", {0, 0, 20})->DealDamage(10);
    // A kill brings 25. The first passes 10 and leaves 15; the second makes 40, spends 20 and
    // stops at level 3, although the 20 left would pay for another level. The last entry of the
    // list serves again for level 3. At the top level the bar reads 1/1, and the fourth kill
    // raises nothing.
    EXPECT_THAT(reports, ElementsAre("15/20 L2", "20/20 L3", "1/1 L4", "1/1 L4"));
    EXPECT_EQ(levelUps, 3);
}

TEST_F(HeroTest, AShotIsACentredRowAndTwoPairsOfSideBulletsThatFlyStraight) {
    StartStage();
    Apply("Twin");
    Apply("Sides");
    Apply("MoreSides");
    const std::vector<Ref<Bullet>> shot = NextShot();
    // One bullet and two from Twin make the row, and the two side cards add a pair each: 3 + 4 =
    // 7, with the row first.
    ASSERT_EQ(shot.size(), 7u);

    const Transform& muzzle = Hero().Object().FindInChildren<HeroGun>()->GetTransform();
    std::vector<float> offsets;
    for (int i = 0; i < 3; ++i) {
        // Measuring along the muzzle's right axis leaves out both the distance flown and the way
        // the hero is facing.
        offsets.push_back(
            std::round(glm::dot(shot[i]->Position() - muzzle.Position(), muzzle.Right()) * 100) / 100);
        EXPECT_FALSE(shot[i]->IsSubbulet);
        // Twin's factor of 0.5 applies to the whole row, the original bullet included: 10 * 0.5 =
        // 5.
        EXPECT_FLOAT_EQ(shot[i]->Damage, 5);
    }
    EXPECT_THAT(offsets, ElementsAre(-0.1f, 0, 0.1f));

    std::vector<float> angles;
    for (int i = 3; i < 7; ++i) {
        EXPECT_TRUE(shot[i]->IsSubbulet);
        const Vec3 way = shot[i]->GetTransform().Forward();
        // The muzzle's own bearing is subtracted, so the angles hold wherever the hero is aiming.
        angles.push_back(std::round(glm::degrees(std::atan2(way.x, way.z)) -
                                    glm::degrees(std::atan2(muzzle.Forward().x, muzzle.Forward().z))));
    }
    EXPECT_THAT(angles, ElementsAre(-5, 5, -3, 3));
}

TEST_F(HeroTest, TheBulletsGrowAfterTheFourthAndTheEighthHeroCard) {
    StartStage();
    const auto tierOf = [&] { return NextShot().front()->Object().Name(); };
    EXPECT_EQ(tierOf(), "Bullet");
    Apply("Sharp", 3);
    // Were this card counted, it would be the fourth and the next shot would already be of the
    // second kind.
    Apply("Turret");  // Not the hero's own: no card of its.
    EXPECT_EQ(tierOf(), "Bullet");
    Apply("Keen");
    const Ref<Bullet> critical = NextShot().front();
    EXPECT_EQ(critical->Object().Name(), "Bullet2");
    EXPECT_TRUE(critical->IsCritical);
    // Three doublings give 10 * 2 * 2 * 2 = 80, and the certain critical hit doubles that to 160.
    // Keen adds a card but no damage.
    EXPECT_FLOAT_EQ(critical->Damage, 10 * 8 * 2);
    Apply("Sharp", 4);
    EXPECT_EQ(tierOf(), "Bullet3");
    // This makes twelve hero cards; the third kind is the last, so the bullet stays the same.
    Apply("Sharp", 4);
    EXPECT_EQ(tierOf(), "Bullet3");
}

TEST_F(HeroTest, TheHeroTurnsToTheEnemyNearestTheLineUnlessTheFingerIsDown) {
    StartStage();
    Place("Brute", {-3, 0, 25});
    const Ref<Enemy> nearest = Place("Brute", {3, 0, 8});
    host.Wait(1);
    const Vec3 facing = Hero().GetTransform().Forward();
    EXPECT_GT(facing.x, 0.3f);
    // The hero stands at the origin, so the enemy's position without its height is the direction
    // to it. A result within 0.01 of 1 allows an error of about 8 degrees.
    EXPECT_NEAR(glm::dot(glm::normalize(SetY(nearest->Position(), 0)), facing), 1, 0.01);

    host.Press({270, 300});
    host.Wait(1);
    // While the finger is held down, he faces straight ahead again despite the enemy at his side.
    EXPECT_NEAR(Hero().GetTransform().Forward().x, 0, 0.01);
    host.Release();
}

TEST_F(HeroTest, TheKillingBlowSetsNoHealthAndIsHeardAfterTheDeath) {
    StartStage();
    std::vector<std::string> events;
    Hero().Death.Add(Forever, [&] { events.push_back("death"); });
    EventBus::HeroHealthChanged.Add(Forever,
                                    [&] { events.push_back(Format("health {0}", Hero().Health())); });
    EventBus::HeroDamaged.Add(Forever, [&] { events.push_back("damaged"); });
    Hero().DealDamage(60);
    Hero().DealDamage(40);
    Hero().DealDamage(10);
    // On the killing blow the death is announced before the health and damage events, and health
    // already reads 0 by then. The third blow lands on a dead hero and raises no event.
    EXPECT_THAT(events, ElementsAre("health 40", "damaged", "death", "health 0", "damaged"));
    EXPECT_TRUE(Hero().IsDead());
    EXPECT_FALSE(Hero().Object().FindInChildren<HeroGun>());
}

}  // namespace

}  // namespace Tests
