/*
 * Fires single bullets at rows of standing enemies and checks how much health each enemy lost.
 * Fire launches a bullet and fills in its source, damage and penetrations; a test then changes
 * further fields before host.Wait lets any frame run, so the changes are in place when the bullet
 * first hits. The cases cover piercing, side bullets, explosions, ricochets, homing and shells.
 * Exact losses tell a direct hit, a blast and a miss apart.
 */
#include "GameAssets/Scripts/Bullets/Bullet.h"
#include "Tests/Support/BattleTest.h"

namespace Tests {

namespace {

// Enemies stand in front of the defended line, where hits count in full.
class BulletTest : public BattleTest {
protected:
    // The hero's own fire is turned off before the stage starts, so that the losses come from the
    // test's bullets alone.
    BulletTest() {
        Write("Parameters/DebugParameters", "disableHeroFire: true");
        StartStage();
    }

    static Ref<Bullet> Fire(Vec3 from, Vec3 direction, float damage = 100) {
        const Ref<Bullet> bullet = Template<Bullet>::Load("Battle/Bullet").Create({.position = from});
        bullet->Launch(direction, nullptr, false);
        bullet->Source = Hero();
        bullet->Damage = damage;
        // One penetration is the default here: the bullet ends at the first enemy unless a test
        // raises the number.
        bullet->Penetrations = 1;
        return bullet;
    }
};

TEST_F(BulletTest, APiercingBulletWeakensWithEachEnemyAndEndsAtTheLast) {
    const Ref<Enemy> first = Place("Brute", {0, 0, -6});
    const Ref<Enemy> second = Place("Brute", {0, 0, -4});
    const Ref<Enemy> third = Place("Brute", {0, 0, -2});
    const Ref<Enemy> beyond = Place("Brute", {0, 0, 0});
    Fire({0, 0.625f, -9}, Axis::Forward)->Penetrations = 3;
    host.Wait(0.5);
    EXPECT_FLOAT_EQ(Lost(first), 100);
    // Each enemy passed leaves three quarters of the damage: 100, then 75, then 56.25. The third
    // hit uses up the penetrations, so the enemy at z 0 is untouched.
    EXPECT_FLOAT_EQ(Lost(second), 75);
    EXPECT_FLOAT_EQ(Lost(third), 56.25f);
    EXPECT_FLOAT_EQ(Lost(beyond), 0);
}

TEST_F(BulletTest, ASideBulletDealsHalfAndNeverExplodes) {
    const Ref<Enemy> struck = Place("Brute", {0, 0, -4});
    const Ref<Enemy> near = Place("Brute", {1, 0, -4});
    const Ref<Bullet> bullet = Fire({0, 0.625f, -9}, Axis::Forward);
    bullet->IsSubbulet = true;
    bullet->IsExplosionEnabled = true;
    bullet->ExplosionChance = 1;
    bullet->ExplosionRadius = 5;
    bullet->Shells = 3;
    host.Wait(0.5);
    EXPECT_FLOAT_EQ(Lost(struck), 50);
    // This enemy stands 1 unit from the struck one, well within the radius of 5, and the chance is
    // 1, so only the side bullet's own rule can spare it.
    EXPECT_FLOAT_EQ(Lost(near), 0);
}

TEST_F(BulletTest, AnExplosionHurtsTheOthersWithinItsRadius) {
    const Ref<Enemy> struck = Place("Brute", {0, 0, -4});
    const Ref<Enemy> inside = Place("Brute", {-1.5f, 0, -4});
    const Ref<Enemy> outside = Place("Brute", {2.5f, 0, -4});
    const Ref<Bullet> bullet = Fire({0, 0.625f, -9}, Axis::Forward);
    bullet->IsExplosionEnabled = true;
    bullet->ExplosionChance = 1;
    bullet->ExplosionRadius = 2;
    host.Wait(0.5);
    // Exactly 100 means that the struck enemy takes the hit but not the blast as well. The others
    // stand 1.5 and 2.5 units away, on either side of the radius of 2.
    EXPECT_FLOAT_EQ(Lost(struck), 100);
    EXPECT_FLOAT_EQ(Lost(inside), 100);
    EXPECT_FLOAT_EQ(Lost(outside), 0);
}

TEST_F(BulletTest, RicochetsJumpToTheNearestEnemyNotYetStruckAndKeepTheExplosions) {
    const Ref<Enemy> a = Place("Brute", {0, 0, -4});
    const Ref<Enemy> b = Place("Brute", {3, 0, -4});
    const Ref<Enemy> c = Place("Brute", {3, 0, -8});
    const Ref<Enemy> besideC = Place("Brute", {4.4f, 0, -8.5f});
    const Ref<Enemy> far = Place("Brute", {-4, 0, -12});
    const Ref<Bullet> bullet = Fire({0, 0.625f, -9}, Axis::Forward);
    // Two jumps lead from a to b, 3 units away, and from b to c, 4 units away. From b the nearest
    // would be a again, but it has been struck. The enemy beside c is 4.7 from b, so it is passed
    // over, yet lies about 1.5 from c and within its blast.
    bullet->Ricochets = 2;
    bullet->IsExplosionEnabled = true;
    bullet->ExplosionChance = 1;
    bullet->ExplosionRadius = 2;
    host.Wait(1);
    // Each copy carries the damage from before the hit that made it.
    EXPECT_FLOAT_EQ(Lost(a), 100);
    EXPECT_FLOAT_EQ(Lost(b), 100);
    EXPECT_FLOAT_EQ(Lost(c), 100);
    EXPECT_FLOAT_EQ(Lost(besideC), 100);  // The second copy's blast.
    EXPECT_FLOAT_EQ(Lost(far), 0);        // That copy had no ricochet left.
}

TEST_F(BulletTest, AHomingBulletFollowsItsTargetUnlessTheFingerIsDown) {
    const Ref<Enemy> target = Place("Brute", {3, 0, -2});
    const Ref<Bullet> homing =
        Template<Bullet>::Load("Battle/Bullet").Create({.position = Vec3(0, 0.625f, -9)});
    homing->Launch(Axis::Forward, target->GetTransform(), false);
    homing->Source = Hero();
    // The two bullets differ in damage so that the total names the one that hit: 10 is the homing
    // one alone, 11 would be both.
    homing->Damage = 10;
    homing->Penetrations = 1;
    const Ref<Bullet> pressed =
        Template<Bullet>::Load("Battle/Bullet").Create({.position = Vec3(0, 0.625f, -9)});
    pressed->Launch(Axis::Forward, target->GetTransform(), true);
    pressed->Source = Hero();
    pressed->Damage = 1;
    pressed->Penetrations = 1;
    host.Wait(1);
    EXPECT_FLOAT_EQ(Lost(target), 10);
}

TEST_F(BulletTest, ShellsSprayFromFullBulletsAndEndSoon) {
    Place("Brute", {0, 0, -6});
    const Ref<Bullet> bullet = Fire({0, 0.625f, -9}, Axis::Forward);
    bullet->Shells = 4;
    bullet->ShellsAngle = 30;
    RunUntil([&] { return !bullet->IsEnabled(); });
    const auto shells = [] {
        // Only enabled side bullets count, which leaves out the spent main bullet and shells that
        // have ended.
        int count = 0;
        for (const Ref<Bullet>& each : Scene::Active().Object().FindAllInChildren<Bullet>())
            count += each->IsSubbulet && each->IsEnabled() ? 1 : 0;
        return count;
    };
    EXPECT_EQ(shells(), 4);
    host.Wait(0.5);
    EXPECT_EQ(shells(), 0);
}

}  // namespace

}  // namespace Tests
