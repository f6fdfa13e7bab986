/*
 * Runs a laser turret through its cycle of pause and beam in a small battle, and compares the
 * health that brutes lose, the beams shown, their headings and the sounds with exact expectations.
 * The fixture writes the configs, prefabs and cards first; StartWithTarget then starts the stage,
 * places a brute and builds the laser, and has to come before anything that uses target or laser.
 * From there the tests step frames until IsFiring changes and read the state at that moment. The
 * parameterised part at the end plays one card per case, gathers what the following beam does into
 * an Observed, and hands that to the case's own check.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/Effects/BeamEffect.h"
#include "GameAssets/Scripts/Audio/AudioManager.h"
#include "GameAssets/Scripts/Levels/LevelController.h"
#include "GameAssets/Scripts/Turrets/Laser.h"
#include "Tests/Support/BattleTest.h"

namespace Tests {

namespace {

// A laser whose head turns and carries the muzzle: a second on and a second off, a tick every 0.35 s, so that
// every beam holds three ticks and none falls on a switch. Laser walls are the test's own.
class LaserTest : public BattleTest {
protected:
    LaserTest() {
        // Health lost is compared exactly, so the laser has to be the one source of damage to the
        // brutes.
        Write("Parameters/DebugParameters", "disableHeroFire: true");
        // The standing brutes attack the hero, who must outlast every test.
        SetHero("initialHealth: 1000000");
        // With no chance of a critical hit, each hit is the plain 10. The test that needs critical
        // hits overwrites this config before it starts the stage.
        Write("Parameters/TurretsParameters", "criticalChance: 0\ncriticalDamageMultiplier: 2");
        // The laserWallLayer has to name the layer that the collider of Battle/Wall is on, or the
        // reflection finds no wall.
        Write("Parameters/GeneralParameters", R"(
rewardsConfig: Configs/RewardContents
floatingTextPrefab: Battle/Number
healthBarHUDPrefab: Battle/Bar
enemiesLayer: [Enemies]
laserWallLayer: [LaserWalls]
levelRewardsCurve: [[0, 0], [1, 1]])");
        // The attack of 10 is the base of the damage figures below: three ticks a beam make 30 for
        // an enemy on one beam.
        Write("Kinds", R"(
Laser: {id: 3, title: Laser, unlockLvl: 99, icon: Sprites/Icons/Gem.svg, simpleIcon: Sprites/Icons/Gem.svg,
        upgradeSteps: [{attack: 10}]})");
        Write("DataBanks/TurretsBank", "items: [Battle.Gun, Kinds.Laser]");
        Write("Parameters/CardsParameters", R"(
cards: [Battle.Card, Battle.Build, Cards.Build]
initialCards: [Battle.Card, Battle.Card, Battle.Card])");
        // The beam fields and pivots refer to the children by name or path, and Beam and
        // ShownBeams look the same names up, so a renamed child has to change in all these places.
        // The muzzle ends up 0.6 + 0.025 = 0.625 above the ground. A sweep angle of 40 means an
        // arc from 40 degrees on one side to 40 on the other, 80 in all.
        Write("Battle/Laser", R"(
Laser: {config: Kinds.Laser, states: [Look], destroyVFX: Wreck, beamDuration: 1, interval: 1, fireRate: 0.35,
        subLasersAngle: 30, sweepAngle: 40, laser: Main, laserReflection: Reflection, laserSubLaser1: Left,
        laserSubLaser2: Right, laserSweepLaser1: Sweep1, laserSweepLaser2: Sweep2, firePivots: [Head/Muzzle],
        rotationPivots: [Head], startShotSound: LaserStart, loopSound: LaserLoop, endShotSound: LaserEnd,
        hitVFX: Battle/Burn}
children:
  - {name: Look}
  - {name: Head, position: [0, 0.6, 0], children: [{name: Muzzle, position: [0, 0.025, 0.5]}]}
  - {name: Main, BeamEffect: {sprite: Sprites/Effects/Glow.svg}}
  - {name: Reflection, BeamEffect: {sprite: Sprites/Effects/Glow.svg}}
  - {name: Left, BeamEffect: {sprite: Sprites/Effects/Glow.svg}}
  - {name: Right, BeamEffect: {sprite: Sprites/Effects/Glow.svg}}
  - {name: Sweep1, BeamEffect: {sprite: Sprites/Effects/Glow.svg}}
  - {name: Sweep2, BeamEffect: {sprite: Sprites/Effects/Glow.svg}}
  - {name: Wreck, active: false})");
        // An object with nothing but a name, by which the test of the marks finds it among the
        // children of the stage.
        Write("Battle/Burn", "name: Burn");
        // The box is thin along x and 3 long along z. Centred at a height of 1 and 2 tall, it
        // reaches from the ground to 2, so a beam at 0.625 meets it.
        Write("Battle/Wall", "BoxCollider: {layer: LaserWalls, size: [0.2, 2, 3], center: [0, 1, 0]}");
        // The factors are picked to give plain results: a pause of 1 / 2 = 0.5 s, a beam of 1 * 2
        // = 2 s, a tick of 10 * 2 = 20. Tesla and Gun are of other turrets' types and serve to
        // show that the laser turns them down.
        Write("Cards", R"(
Build: {type: BuildLaser, isBuilding: true, tier: 1, turret: Kinds.Laser, icon: Sprites/Icons/Gem.svg}
ReduceCooldown: {type: LaserReduceCooldown, floatValue: 2, tier: 1, icon: Sprites/Icons/Gem.svg}
Duration: {type: LaserDuration, floatValue: 2, tier: 1, icon: Sprites/Icons/Gem.svg}
Damage: {type: LaserDamage, floatValue: 2, tier: 1, icon: Sprites/Icons/Gem.svg}
Reflection: {type: LaserReflection, tier: 1, icon: Sprites/Icons/Gem.svg}
SubLasers: {type: LaserSubLasers, tier: 1, icon: Sprites/Icons/Gem.svg}
Sweep: {type: LaserSweep, tier: 1, icon: Sprites/Icons/Gem.svg}
Width: {type: LaserWidth, floatValue: 1.5, tier: 1, icon: Sprites/Icons/Gem.svg}
Tesla: {type: TeslaDamage, floatValue: 2, tier: 1, icon: Sprites/Icons/Gem.svg}
Gun: {type: ShootingTurretDamage, floatValue: 2, tier: 1, icon: Sprites/Icons/Gem.svg})");
        SetTurrets("laserPrefab: Battle/Laser");
    }

    // The laser stands on the place of index 2; straight ahead of it is the line x = SlotX.
    static constexpr float SlotX = -0.67f;
    static constexpr float SlotZ = -2;

    /// Starts the stage with a brute straight ahead, which the laser turns to, and builds the laser.
    void StartWithTarget() {
        // The brute is placed before the laser is built, so that there is an enemy to turn to from
        // the laser's first pause on.
        StartStage();
        target = Place("Brute", {SlotX, 0, 0});
        laser = Build(Card("Build"), 2).As<Laser>();
        ASSERT_TRUE(laser);
    }

    // The name has to be one of the prefab's six beams, as the result is dereferenced without a
    // check. The reference is to the live beam, so its points change as frames run.
    BeamEffect& Beam(std::string_view name) const { return *Named(laser->Object(), name).Find<BeamEffect>(); }

    // Names come in the order of this list, whatever order the beams came on in, which lets tests
    // compare with ElementsAre.
    std::vector<std::string> ShownBeams() const {
        std::vector<std::string> shown;
        for (const char* name : {"Main", "Reflection", "Left", "Right", "Sweep1", "Sweep2"}) {
            if (Beam(name).IsShown()) shown.emplace_back(name);
        }
        return shown;
    }

    void RunUntilFiring(bool isFiring) {
        RunUntil([&] { return laser->IsFiring() == isFiring; });
    }

    /// Runs until the next beam is on.
    void NextBeam() {
        // Waiting for the beam to be off first keeps one that is already on from being taken for
        // the next.
        RunUntilFiring(false);
        RunUntilFiring(true);
    }

    /// Runs through the beam that is on, or the next one, to its end.
    void ThroughBeam() {
        RunUntilFiring(true);
        RunUntilFiring(false);
    }

    // Counts from full health, so it adds up over beams; a test that wants one beam or one tick
    // subtracts an earlier reading.
    static float Taken(const Enemy& enemy) { return enemy.MaxHealth() - enemy.Health(); }

    /// Degrees from +z toward +x.
    static float Heading(Vec3 from, Vec3 to) {
        // With x as the first argument, 0 is straight ahead and a point straight to the right
        // gives atan2(1, 0) = 90. Height is ignored. The result lies between -180 and 180, so a
        // beam going straight back may come out with either sign.
        return glm::degrees(std::atan2(to.x - from.x, to.z - from.z));
    }

    static float Heading(const BeamEffect& beam) { return Heading(beam.StartPoint(), beam.EndPoint()); }

    /// The sound of that name that is playing.
    static Ref<AudioSource> Sound(std::string_view name) {
        // Inactive sources are searched too, and an empty reference comes back when none has the
        // name, which tests take to mean that the sound is over.
        for (const Ref<AudioSource>& source :
             Global::AudioManager()->Listener()->Object().FindAllInChildren<AudioSource>(
                 Search::IncludeInactive)) {
            if (source->Object().Name() == name) return source;
        }
        return nullptr;
    }

    // At a turn of 0 the thin side lies along x. A turn of 90 sets the long face square across a
    // beam that runs along +z, and 45 sends such a beam off toward +x.
    static Ref<SceneObject> PlaceWall(Vec3 position, float turn) {
        return Template<Transform>::Load("Battle/Wall")
            .Create({.position = position, .rotation = AngleAxis(turn, Axis::Up)})
            ->Object();
    }

    Ref<Enemy> target;
    Ref<Laser> laser;
};

TEST_F(LaserTest, CardsOfOtherKindsAreRefusedAndNotCounted) {
    StartWithTarget();
    laser->ApplyCard(Card("Tesla"));
    laser->ApplyCard(Card("Gun"));
    EXPECT_EQ(laser->Cards(), 0);
    ThroughBeam();
    // Had either card been taken, its factor of 2 could have shown here; three ticks of 10 are
    // left as they were.
    EXPECT_FLOAT_EQ(Taken(*target), 30);
}

TEST_F(LaserTest, ItBurnsWhatIsOnTheBeamOnlyOnTicksWhileTheBeamIsOn) {
    StartWithTarget();
    const Ref<Enemy> behind = Place("Brute", {SlotX, 0, 1.5f});
    const Ref<Enemy> aside = Place("Brute", {SlotX + 2, 0, 1.5f});
    int ticks = 0;
    for (int beam = 0; beam < 2; ++beam) {
        RunUntilFiring(true);
        EXPECT_THAT(ShownBeams(), ElementsAre("Main"));
        while (laser->IsFiring()) {
            // Ticks are counted as frames in which the health changed. Together with the total of
            // 60 below, six such frames mean 10 for each.
            const float before = Taken(*target);
            host.RunFrames();
            if (Taken(*target) != before) ++ticks;
        }
        // Off, it deals nothing, and the beam is gone.
        const float after = Taken(*target);
        EXPECT_THAT(ShownBeams(), IsEmpty());
        // Runs through the whole pause to the next switch, so the beam that the next round of the
        // loop watches is on already.
        RunUntilFiring(true);
        EXPECT_FLOAT_EQ(Taken(*target), after);
    }
    EXPECT_EQ(ticks, 6);
    EXPECT_FLOAT_EQ(Taken(*target), 60);
    EXPECT_FLOAT_EQ(Taken(*behind), 60);
    EXPECT_FLOAT_EQ(Taken(*aside), 0);
}

TEST_F(LaserTest, EachTickMarksWhereTheBeamBurnsEachEnemy) {
    StartWithTarget();
    const Ref<Enemy> behind = Place("Brute", {SlotX, 0, 1.5f});
    ThroughBeam();
    // The marks are objects of their own in the stage.
    std::vector<Vec3> marks;
    const SceneObject& stage = Scene::Active().Object();
    for (std::size_t i = 0; i < stage.ChildCount(); ++i) {
        if (stage.Child(i).Name() == "Burn") marks.push_back(stage.Child(i).GetTransform().Position());
    }
    // Three ticks on two brutes, with a mark for each.
    ASSERT_EQ(marks.size(), 6u);
    for (const Ref<Enemy>& enemy : {target, behind}) {
        EXPECT_EQ(std::ranges::count_if(marks,
                                        [&](Vec3 mark) {
                                            return std::abs(mark.x - SlotX) < 0.01f &&
                                                   glm::distance(mark, enemy->Position()) < 1;
                                        }),
                  3);
    }
}

TEST_F(LaserTest, EachTickRollsOneCriticalHitForEveryoneItBurns) {
    Write("Parameters/TurretsParameters", "criticalChance: 0.5\ncriticalDamageMultiplier: 3");
    StartWithTarget();
    const Ref<Enemy> behind = Place("Brute", {SlotX, 0, 1.5f});
    std::set<float> hits;
    for (int tick = 0; tick < 12; ++tick) {
        const float first = Taken(*target);
        const float second = Taken(*behind);
        // Stops at the frame of the tick, so that both brutes are compared over the same single
        // tick.
        RunUntil([&] { return Taken(*target) != first; });
        EXPECT_FLOAT_EQ(Taken(*behind) - second, Taken(*target) - first);
        hits.insert(Taken(*target) - first);
    }
    // The set keeps one of each size of hit: 10 plain and 10 * 3 = 30 critical. With independent
    // rolls at even odds, twelve ticks would all come out alike in 2 of 4096 runs.
    EXPECT_THAT(hits, ElementsAre(10, 30));
}

TEST_F(LaserTest, ItHoldsStillWhileTheBeamIsOnAndTurnsToTheEnemyNearestTheLineWhileItIsOff) {
    StartWithTarget();
    RunUntilFiring(true);
    // A nearer enemy comes while the beam is on: the beam stays where it is.
    const Ref<Enemy> nearer = Place("Brute", {SlotX + 2, 0, -0.5f});
    RunUntilFiring(false);
    EXPECT_FLOAT_EQ(Taken(*target), 30);
    EXPECT_FLOAT_EQ(Taken(*nearer), 0);

    // The pause gives the head time to turn, so the next beam goes wholly to the newcomer, which
    // stands 2 across and 1.5 ahead of the place, at about 53 degrees.
    ThroughBeam();
    EXPECT_FLOAT_EQ(Taken(*target), 30);
    EXPECT_FLOAT_EQ(Taken(*nearer), 30);
    EXPECT_NEAR(Heading(Beam("Main")), Heading({SlotX, 0, SlotZ}, nearer->Position()), 0.5f);
}

TEST_F(LaserTest, TheReflectionBouncesOffALaserWallAndBurnsAlongItsWay) {
    StartWithTarget();
    // A mirror at 45 degrees ahead sends the beam off to the right, across a brute there.
    PlaceWall({SlotX, 0, 1.5f}, 45);
    const Ref<Enemy> right = Place("Brute", {SlotX + 2.5f, 0, 1.4f});
    laser->ApplyCard(Card("Reflection"));
    ThroughBeam();
    const BeamEffect& reflection = Beam("Reflection");
    EXPECT_THAT(reflection.StartPoint(), IsNear(Beam("Main").EndPoint()));
    // The beam stops at the near face, not at the wall's centre. Half the thickness, 0.1, seen at
    // 45 degrees is about 0.14 along the beam, so it ends near z = 1.36, and the reflection passes
    // close to the brute at 1.4.
    EXPECT_LT(reflection.StartPoint().z, 1.5f);
    EXPECT_NEAR(reflection.StartPoint().y, Beam("Main").StartPoint().y, 1e-4f);
    EXPECT_NEAR(Heading(reflection), 90, 0.5f);
    EXPECT_FLOAT_EQ(Taken(*target), 30);
    EXPECT_FLOAT_EQ(Taken(*right), 30);
}

TEST_F(LaserTest, AnEnemyOnTwoBeamsTakesBothHitsOfATick) {
    StartWithTarget();
    // A wall square across the beam sends it straight back through the brute.
    PlaceWall({SlotX, 0, 1.5f}, 90);
    laser->ApplyCard(Card("Reflection"));
    ThroughBeam();
    // Straight back is 180 or -180 by a hair's difference in x, hence the absolute value.
    EXPECT_NEAR(std::abs(Heading(Beam("Reflection"))), 180, 0.5f);
    EXPECT_FLOAT_EQ(Taken(*target), 60);
}

TEST_F(LaserTest, AReflectionThatFindsNoWallIsNeitherShownNorBurns) {
    StartWithTarget();
    const Ref<SceneObject> wall = PlaceWall({SlotX, 0, 1.5f}, 45);
    const Ref<Enemy> right = Place("Brute", {SlotX + 2.5f, 0, 1.4f});
    laser->ApplyCard(Card("Reflection"));
    ThroughBeam();
    // Shows that the reflection did burn while the wall stood; without this, the later check that
    // it burns no more would prove nothing.
    ASSERT_FLOAT_EQ(Taken(*right), 30);

    wall->Destroy();
    NextBeam();
    EXPECT_THAT(ShownBeams(), ElementsAre("Main"));
    // The main beam runs its full length again.
    EXPECT_GT(Beam("Main").EndPoint().z, 90);
    RunUntilFiring(false);
    EXPECT_FLOAT_EQ(Taken(*right), 30);
    EXPECT_FLOAT_EQ(Taken(*target), 60);
}

TEST_F(LaserTest, ThreeSweepCardsShowTwoBeamsThatSweepTheArcInOppositeWays) {
    StartWithTarget();
    for (int i = 0; i < 3; ++i) laser->ApplyCard(Card("Sweep"));
    // The headings below depend on the time since the switch, so the test has to start from the
    // moment the beam comes on.
    NextBeam();
    EXPECT_THAT(ShownBeams(), ElementsAre("Main", "Sweep1", "Sweep2"));
    const float ahead = Heading(Beam("Main"));
    EXPECT_NEAR(Heading(Beam("Sweep1")), ahead - 40, 2);
    EXPECT_NEAR(Heading(Beam("Sweep2")), ahead + 40, 2);
    host.Wait(0.5);
    EXPECT_NEAR(Heading(Beam("Sweep1")), ahead, 2);
    // Stops short of the full second, at which the beam would go out. By then the sweep has come
    // to -40 + 0.95 * 80 = 36 degrees, which is why the tolerance is 4 here and not 2.
    host.Wait(0.45);
    EXPECT_NEAR(Heading(Beam("Sweep1")), ahead + 40, 4);
    EXPECT_NEAR(Heading(Beam("Sweep2")), ahead - 40, 4);
}

TEST_F(LaserTest, TwoWidthCardsWidenAllSixBeamsThoseNotInUseIncluded) {
    StartWithTarget();
    laser->ApplyCard(Card("Width"));
    laser->ApplyCard(Card("Width"));
    // The factors multiply: 1.5 * 1.5 = 2.25, where adding two halves would give 2.
    for (const char* name : {"Main", "Reflection", "Left", "Right", "Sweep1", "Sweep2"})
        EXPECT_FLOAT_EQ(Beam(name).WidthMultiplier(), 2.25f) << name;
}

TEST_F(LaserTest, APauseSilencesTheHumAndHoldsTheTicksButLeavesTheBeamOn) {
    StartWithTarget();
    RunUntilFiring(true);
    const Ref<AudioSource> hum = Sound("LaserLoop");
    ASSERT_TRUE(hum);
    EXPECT_TRUE(hum->IsEnabled());
    EXPECT_TRUE(hum->GetSound().loops);

    Time::SetScale(0);
    // The new time scale gets two frames to take effect before the health is read, so that a tick
    // already due cannot spoil the comparison.
    host.RunFrames(2);
    const float before = Taken(*target);
    host.Wait(2);
    EXPECT_FALSE(hum->IsEnabled());
    EXPECT_TRUE(laser->IsFiring());
    EXPECT_THAT(ShownBeams(), ElementsAre("Main"));
    EXPECT_FLOAT_EQ(Taken(*target), before);

    // A slow game is as good as a pause; a little faster, and it hums again.
    Time::SetScale(0.1f);
    host.RunFrames();
    EXPECT_FALSE(hum->IsEnabled());
    Time::SetScale(0.2f);
    host.RunFrames();
    EXPECT_TRUE(hum->IsEnabled());

    Time::SetScale(1);
    RunUntilFiring(false);
    // The reference turns empty once the source is destroyed, so the hum is gone at the end of the
    // beam and not just disabled.
    EXPECT_FALSE(hum);
}

TEST_F(LaserTest, ACompletedStageDuringABeamPutsItOutWithTheEndSound) {
    StartWithTarget();
    RunUntilFiring(true);
    ASSERT_TRUE(Sound("LaserLoop"));
    // The grunt of the stage's one wave is the last to die.
    for (const Ref<Enemy>& enemy : LiveEnemies()) enemy->DealDamage(1e6f);
    host.RunFrames(2);
    ASSERT_TRUE(LevelController::Current()->IsCompleted());
    EXPECT_FALSE(laser->IsFiring());
    EXPECT_THAT(ShownBeams(), IsEmpty());
    EXPECT_TRUE(Sound("LaserEnd"));
    EXPECT_FALSE(Sound("LaserLoop"));

    // A pause and a beam take two seconds together, so a laser still at work would have come on
    // again within these three.
    host.Wait(3);
    EXPECT_FALSE(laser->IsFiring());
    EXPECT_THAT(ShownBeams(), IsEmpty());
}

// What one beam after a card shows: the pause before it and its length, the beams on, one tick's damage on
// the brute ahead, what the brutes off to the side took, how far the first sweeping beam turned, and the
// width.
struct Observed {
    double offSeconds = 0;
    double onSeconds = 0;
    std::vector<std::string> shown;
    // The first tick alone, while leftTaken and rightTaken cover the whole beam.
    float tick = 0;
    float leftTaken = 0;
    float rightTaken = 0;
    // In degrees from the heading at the switch, positive toward +x.
    float sweepTurn = 0;
    float width = 0;
};

// The card is a key of the Cards config and also becomes the test's name, so it has to be unique
// and hold only letters, digits and underscores.
struct CardCase {
    std::string_view card;
    std::function<void(const Observed&)> check;
};

class LaserCardTest : public LaserTest, public testing::WithParamInterface<CardCase> {
protected:
    Observed ObserveTheBeamAfterTheCard() {
        StartWithTarget();
        // A mirror ahead that turns the reflection to the right, a brute on its way and one on the left side
        // beam.
        PlaceWall({SlotX, 0, 1.5f}, 45);
        const Ref<Enemy> right = Place("Brute", {SlotX + 2.5f, 0, 1.4f});
        // Seen from the laser's place it is 1.5 to the left and 2.6 ahead, an angle of 30 degrees,
        // which is the subLasersAngle of the prefab.
        const Ref<Enemy> left = Place("Brute", {SlotX - 1.5f, 0, SlotZ + 2.6f});
        laser->ApplyCard(Card(GetParam().card));
        EXPECT_EQ(laser->Cards(), 1);
        // The wait under way when the card came still takes its old length.
        ThroughBeam();
        // The beam just run may have burnt these two already, so their losses are counted from
        // here.
        const float leftBefore = Taken(*left);
        const float rightBefore = Taken(*right);

        Observed seen;
        // ThroughBeam returns at the frame in which the beam went out, so the pause is timed from
        // its very start.
        const double off = Time::Now();
        RunUntilFiring(true);
        const double on = Time::Now();
        seen.offSeconds = on - off;
        seen.shown = ShownBeams();
        const float sweepFrom = Heading(Beam("Sweep1"));
        const float before = Taken(*target);
        RunUntil([&] { return Taken(*target) != before; });
        seen.tick = Taken(*target) - before;
        seen.sweepTurn = Heading(Beam("Sweep1")) - sweepFrom;
        // The full sweep is 80 degrees, so 70 is reached shortly before the beam goes out. With a
        // card that brings no sweep, the end of the beam stops the wait instead.
        RunUntil([&] { return !laser->IsFiring() || Heading(Beam("Sweep1")) - sweepFrom > 70; });
        seen.sweepTurn = Heading(Beam("Sweep1")) - sweepFrom;
        RunUntilFiring(false);
        seen.onSeconds = Time::Now() - on;
        seen.leftTaken = Taken(*left) - leftBefore;
        seen.rightTaken = Taken(*right) - rightBefore;
        seen.width = Beam("Main").WidthMultiplier();
        return seen;
    }
};

TEST_P(LaserCardTest, ChangesTheNextBeam) {
    GetParam().check(ObserveTheBeamAfterTheCard());
}

// Each case is judged against the laser without cards: a pause of 1 s, a beam of 1 s and ticks of
// 10. The times allow 0.02 s, as a switch is noticed only when a frame has run.
INSTANTIATE_TEST_SUITE_P(
    EachType, LaserCardTest,
    testing::Values(CardCase{"ReduceCooldown",
                             [](const Observed& seen) {
                                 EXPECT_NEAR(seen.offSeconds, 0.5, 0.02);
                                 EXPECT_NEAR(seen.onSeconds, 1, 0.02);
                             }},
                    CardCase{"Duration",
                             [](const Observed& seen) {
                                 EXPECT_NEAR(seen.offSeconds, 1, 0.02);
                                 EXPECT_NEAR(seen.onSeconds, 2, 0.02);
                             }},
                    CardCase{"Damage", [](const Observed& seen) { EXPECT_FLOAT_EQ(seen.tick, 20); }},
                    CardCase{"Reflection",
                             [](const Observed& seen) {
                                 EXPECT_THAT(seen.shown, ElementsAre("Main", "Reflection"));
                                 EXPECT_FLOAT_EQ(seen.rightTaken, 30);
                                 EXPECT_FLOAT_EQ(seen.leftTaken, 0);
                             }},
                    CardCase{"SubLasers",
                             [](const Observed& seen) {
                                 EXPECT_THAT(seen.shown, ElementsAre("Main", "Left", "Right"));
                                 EXPECT_FLOAT_EQ(seen.leftTaken, 30);
                                 EXPECT_FLOAT_EQ(seen.rightTaken, 0);
                             }},
                    CardCase{"Sweep",
                             [](const Observed& seen) {
                                 // A single card brings the first sweeping beam alone; the second
                                 // one shows in the test with three cards.
                                 EXPECT_THAT(seen.shown, ElementsAre("Main", "Sweep1"));
                                 EXPECT_GT(seen.sweepTurn, 70);
                             }},
                    CardCase{"Width",
                             [](const Observed& seen) {
                                 EXPECT_THAT(seen.shown, ElementsAre("Main"));
                                 EXPECT_FLOAT_EQ(seen.width, 1.5f);
                                 EXPECT_FLOAT_EQ(seen.tick, 10);
                             }}),
    [](const testing::TestParamInfo<CardCase>& info) { return std::string(info.param.card); });

}  // namespace

}  // namespace Tests
