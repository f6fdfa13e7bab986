#include "Engine/Audio/AudioSource.h"
#include "Engine/Effects/LineRenderer.h"
#include "Engine/Effects/ParticleSystem.h"
#include "Engine/Scene/Scene.h"
#include "GameAssets/Scripts/Audio/AudioManager.h"
#include "GameAssets/Scripts/Bullets/Bullet.h"
#include "GameAssets/Scripts/Common/Extensions.h"
#include "GameAssets/Scripts/Damage/DamageHelper.h"
#include "GameAssets/Scripts/Turrets/Railgun.h"
#include "GameAssets/Scripts/Turrets/TurretsController.h"
#include "Tests/Support/BattleTest.h"

namespace Tests {

namespace {

// A railgun of 10 damage that fires one shot a second, with a second tier of two muzzles 0.4 apart. Unless a
// test lets it turn, it faces straight ahead, so that its beams run along the line x = SlotX; a muzzle stands
// 0.5 before the place and well above the height at which shots are tested. Crits double a hit, but none
// comes without a card.
class RailgunTest : public BattleTest {
protected:
    // The place of index 2.
    static constexpr float SlotX = -0.67f;
    static constexpr float MuzzleZ = -1.5f;

    RailgunTest() {
        Write("Parameters/DebugParameters", "disableHeroFire: true");
        SetHero("initialHealth: 1000000");
        Write("Parameters/TurretsParameters", "criticalChance: 0\ncriticalDamageMultiplier: 2");
        Write("Kinds", R"(
Rail: {id: 5, title: Rail, unlockLvl: 99, icon: Sprites/Icons/Gem.svg, simpleIcon: Sprites/Icons/Gem.svg,
       upgradeSteps: [{attack: 10}]}
Blast: {duration: 0.1}
)");
        Write("DataBanks/TurretsBank", "items: [Battle.Gun, Kinds.Rail]");
        Write("Battle/Blast", "ParticleSystem: {effect: Kinds.Blast, destroysObjectAtEnd: true}");
        WriteRailgun("[]");
        Write("Cards", R"(
Build: {type: BuildRailgun, isBuilding: true, tier: 1, turret: Kinds.Rail, icon: Sprites/Icons/Gem.svg}
ReduceCooldown: {type: RailgunReduceCooldown, floatValue: 2, tier: 1, icon: Sprites/Icons/Gem.svg}
Damage: {type: RailgunDamage, floatValue: 2, tier: 1, icon: Sprites/Icons/Gem.svg}
CriticalChance: {type: RailgunCriticalChance, floatValue: 1, tier: 1, icon: Sprites/Icons/Gem.svg}
CriticalDamage: {type: RailgunCriticalDamage, floatValue: 1, tier: 1, icon: Sprites/Icons/Gem.svg}
Ricochet: {type: RailgunRicochet, intValue: 1, tier: 1, icon: Sprites/Icons/Gem.svg}
Explosion: {type: RailgunExplosion, tier: 1, icon: Sprites/Icons/Gem.svg}
DoubleBeam: {type: RailgunDoubleBeam, intValue: 1, tier: 1, icon: Sprites/Icons/Gem.svg}
Laser: {type: LaserDamage, floatValue: 2, tier: 1, icon: Sprites/Icons/Gem.svg}
Gun: {type: ShootingTurretDamage, floatValue: 2, tier: 1, icon: Sprites/Icons/Gem.svg}
BuildGun: {type: BuildShootingTurret, isBuilding: true, tier: 1, turret: Battle.Gun, icon: Sprites/Icons/Gem.svg}
)");
        SetTurrets("railgunPrefab: Battle/Rail");
        SetWaves("[]");
    }

    void WriteRailgun(std::string_view rotationPivots) {
        Write("Battle/Rail", Format(R"(
Railgun: {config: Kinds.Rail, states: [One, Two], destroyVFX: Wreck, fireRate: 1, beamsInterval: 0.25,
          explosionRange: 2.5, explosionDamageMultiplier: 0.5,
          firePivots: [One/Head/Muzzle, Two/Head/Left, Two/Head/Right], rotationPivots: {0},
          shotSound: RailgunShot, lineTemplates: [Line1, Line2], beamsDuration: 0.5, explosionTemplate: Battle/Blast}
children:
  - {name: One, children: [{name: Head, position: [0, 0.6, 0], children: [{name: Muzzle, position: [0, 0.3, 0.5]}]}]}
  - name: Two
    active: false
    children:
      - name: Head
        position: [0, 0.6, 0]
        children: [{name: Left, position: [-0.2, 0.3, 0.5]}, {name: Right, position: [0.2, 0.3, 0.5]}]
  - {name: Line1, active: false, LineRenderer: {sprite: Sprites/Effects/Glow.svg, width: 0.2}}
  - {name: Line2, active: false, LineRenderer: {sprite: Sprites/Effects/Glow.svg, width: 0.4}}
  - {name: Wreck, active: false})",
                                    rotationPivots));
    }

    Ref<Railgun> BuildRailgun() {
        const Ref<Railgun> railgun = Build(Card("Build"), 2).As<Railgun>();
        EXPECT_TRUE(railgun);
        return railgun;
    }

    static std::vector<Ref<LineRenderer>> Lines() { return Scene::World().FindAllInChildren<LineRenderer>(); }

    static std::vector<Ref<ParticleSystem>> Blasts() {
        std::vector<Ref<ParticleSystem>> blasts = Scene::World().FindAllInChildren<ParticleSystem>();
        std::erase_if(blasts,
                      [](const Ref<ParticleSystem>& system) { return system->Object().Name() != "Blast"; });
        return blasts;
    }

    /// Clears what earlier shots left, runs until the next shot, and returns its lines.
    std::vector<Ref<LineRenderer>> NextShot() {
        for (const Ref<LineRenderer>& line : Lines()) line->Object().Destroy();
        for (const Ref<ParticleSystem>& blast : Blasts()) blast->Object().Destroy();
        host.RunFrames();
        RunUntil([] { return !Lines().empty(); });
        return Lines();
    }

    /// The times at which shots come in that many seconds, from now.
    std::vector<double> ShotTimes(double seconds) {
        std::vector<double> times;
        const double start = Time::Now();
        while (Time::Now() < start + seconds - 1e-6) {
            host.RunFrames();
            if (Lines().empty()) continue;
            times.push_back(Time::Now() - start);
            for (const Ref<LineRenderer>& line : Lines()) line->Object().Destroy();
        }
        return times;
    }

    static float Taken(const Enemy& enemy) { return enemy.MaxHealth() - enemy.Health(); }

    static bool IsShotSoundPlaying() {
        for (const Ref<AudioSource>& source :
             Global::AudioManager()->Listener()->Object().FindAllInChildren<AudioSource>()) {
            if (source->Object().Name() == "RailgunShot") return true;
        }
        return false;
    }
};

TEST_F(RailgunTest, CardsOfOtherKindsAreRefusedAndNotCounted) {
    StartStage();
    const Ref<Enemy> target = Place("Brute", {SlotX, 0, 0});
    const Ref<Railgun> railgun = BuildRailgun();
    railgun->ApplyCard(Card("Laser"));
    railgun->ApplyCard(Card("Gun"));
    EXPECT_EQ(railgun->Cards(), 0);
    NextShot();
    EXPECT_FLOAT_EQ(Taken(*target), 10);
}

TEST_F(RailgunTest, ABeamStrikesEveryoneOnItsLineOnceAndNobodyBeside) {
    StartStage();
    const std::vector<Ref<Enemy>> onLine{Place("Brute", {SlotX, 0, -0.5f}),
                                         Place("Brute", {SlotX + 0.3f, 0, 1}),
                                         Place("Brute", {SlotX - 0.3f, 0, 1.8f})};
    const Ref<Enemy> beside = Place("Brute", {SlotX + 1.2f, 0, 0.5f});
    BuildRailgun();
    const std::vector<Ref<LineRenderer>> lines = NextShot();
    for (const Ref<Enemy>& enemy : onLine) EXPECT_FLOAT_EQ(Taken(*enemy), 10);
    EXPECT_FLOAT_EQ(Taken(*beside), 0);

    // The line runs at shot height from the muzzle, a hundred units on.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0]->Points(),
                ElementsAre(IsNear({SlotX, 0.625f, MuzzleZ}), IsNear({SlotX, 0.625f, MuzzleZ + 100})));
}

TEST_F(RailgunTest, AShotThatStrikesNobodyStartsNoRicochetOrBlastButSoundsAndDrawsItsFadingLine) {
    StartStage();
    const Ref<Enemy> beside = Place("Brute", {SlotX + 1.2f, 0, 0});
    const Ref<Railgun> railgun = BuildRailgun();
    railgun->ApplyCard(Card("Ricochet"));
    railgun->ApplyCard(Card("Explosion"));
    const std::vector<Ref<LineRenderer>> lines = NextShot();
    EXPECT_FLOAT_EQ(Taken(*beside), 0);
    EXPECT_TRUE(IsShotSoundPlaying());
    EXPECT_THAT(Blasts(), IsEmpty());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->Object().Name(), "Line1");

    // It narrows ever faster, each step multiplying the width by the eased share that is left, and is gone
    // once its time is up. At four fifths of the time that share is 1 - 0.8², but the width is far less.
    const Ref<LineRenderer> line = lines[0];
    host.Wait(0.2);
    EXPECT_LT(line->WidthMultiplier(), 0.9f);
    host.Wait(0.2);
    EXPECT_LT(line->WidthMultiplier(), 0.05f);
    host.Wait(0.15);
    EXPECT_FALSE(line);
}

TEST_F(RailgunTest, ItTurnsToTheEnemyNearestTheLineAndStrikesWhateverStandsBehindIt) {
    WriteRailgun("[One/Head, Two/Head]");
    StartStage();
    const Ref<Enemy> nearest = Place("Brute", {1.5f, 0, 0});
    // On from the place through the nearest.
    const Ref<Enemy> behind = Place("Brute", {SlotX + 2 * (1.5f - SlotX), 0, 2});
    const Ref<Enemy> aside = Place("Brute", {-3, 0, 1.5f});
    BuildRailgun();
    host.Wait(3.2);
    EXPECT_FLOAT_EQ(Taken(*nearest), 30);
    EXPECT_FLOAT_EQ(Taken(*behind), 30);
    EXPECT_FLOAT_EQ(Taken(*aside), 0);
}

TEST_F(RailgunTest, EveryActiveMuzzleOfTheTierFiresItsOwnBeamWithTheTiersLine) {
    StartStage();
    const Ref<Enemy> target = Place("Brute", {SlotX, 0, 0});
    const Ref<Railgun> railgun = BuildRailgun();
    // Without crits these change nothing but the tier.
    for (int i = 0; i < Turret::CardsPerTier; ++i) railgun->ApplyCard(Card("CriticalDamage"));
    const std::vector<Ref<LineRenderer>> lines = NextShot();
    ASSERT_EQ(lines.size(), 2u);
    std::vector<float> starts;
    for (const Ref<LineRenderer>& line : lines) {
        EXPECT_EQ(line->Object().Name(), "Line2");
        starts.push_back(line->Points().at(0).x);
    }
    EXPECT_THAT(starts, testing::UnorderedElementsAre(testing::FloatNear(SlotX - 0.2f, 1e-3f),
                                                      testing::FloatNear(SlotX + 0.2f, 1e-3f)));
    // Both beams strike it.
    EXPECT_FLOAT_EQ(Taken(*target), 20);
}

TEST_F(RailgunTest, TheFirstShotComesAfterAWholeCooldownAndAShorterOneFiresMoreOften) {
    StartStage();
    const Ref<Railgun> railgun = BuildRailgun();
    // The railgun stood a few frames before the tap's last frame.
    const std::vector<double> first = ShotTimes(1);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_GT(first[0], 0.9);
    railgun->ApplyCard(Card("ReduceCooldown"));
    // The wait under way still lasts a second; those after it half as long.
    const std::vector<double> later = ShotTimes(3.05);
    ASSERT_EQ(later.size(), 5u);
    EXPECT_NEAR(later[1] - later[0], 0.5, 0.02);
    EXPECT_NEAR(later[4] - later[3], 0.5, 0.02);
}

TEST_F(RailgunTest, DoubleBeamAddsAShotToEachBurstAfterTheInterval) {
    StartStage();
    const Ref<Railgun> railgun = BuildRailgun();
    railgun->ApplyCard(Card("DoubleBeam"));
    EXPECT_EQ(railgun->Cards(), 1);
    const std::vector<double> times = ShotTimes(3.8);
    ASSERT_EQ(times.size(), 6u);
    // Two shots a quarter of a second apart, and a second from the second to the next pair.
    for (const std::size_t i : {0u, 2u, 4u}) EXPECT_NEAR(times[i + 1] - times[i], 0.25, 0.02);
    for (const std::size_t i : {1u, 3u}) EXPECT_NEAR(times[i + 1] - times[i], 1, 0.02);
    railgun->ApplyCard(Card("DoubleBeam"));
    EXPECT_EQ(ShotTimes(2).size(), 3u);
}

TEST_F(RailgunTest, TheCriticalCardsRaiseOnlyThisTurretsValues) {
    StartStage();
    const Ref<Enemy> target = Place("Brute", {SlotX, 0, 0});
    const Ref<Railgun> railgun = BuildRailgun();
    railgun->ApplyCard(Card("CriticalDamage"));
    NextShot();
    EXPECT_FLOAT_EQ(Taken(*target), 10);
    railgun->ApplyCard(Card("CriticalChance"));
    NextShot();
    EXPECT_FLOAT_EQ(Taken(*target), 10 + 30);

    // A machine gun built since rolls with the shared values still.
    const Ref<Turret> gun = Build(Card("BuildGun"), 0);
    ASSERT_TRUE(gun);
    RunUntil([] { return static_cast<bool>(Scene::FindAnywhere<Bullet>()); });
    const Ref<Bullet> bullet = Scene::FindAnywhere<Bullet>();
    EXPECT_FALSE(bullet->IsCritical);
    EXPECT_FLOAT_EQ(bullet->Damage, 10);
}

TEST_F(RailgunTest, RicochetsLeaveAStruckEnemyForOneNotYetStruckAtMostSoManyTimes) {
    StartStage();
    // Two on the line, and three off it that ricochets can turn to.
    const std::vector<Ref<Enemy>> onLine{Place("Brute", {SlotX, 0, -0.5f}), Place("Brute", {SlotX, 0, 1})};
    const std::vector<Ref<Enemy>> aside{Place("Brute", {2, 0, -1}), Place("Brute", {2.5f, 0, 1.5f}),
                                        Place("Brute", {-3, 0, 1})};
    const Ref<Railgun> railgun = BuildRailgun();
    railgun->ApplyCard(Card("Ricochet"));
    railgun->ApplyCard(Card("Ricochet"));
    const std::vector<Ref<LineRenderer>> lines = NextShot();
    ASSERT_EQ(lines.size(), 3u);

    // The first ricochet starts at one of those on the line, at shot height.
    const Vec3 start = lines[1]->Points().at(0);
    EXPECT_THAT(start, testing::AnyOf(IsNear(SetY(onLine[0]->Position(), 0.625f)),
                                      IsNear(SetY(onLine[1]->Position(), 0.625f))));
    int struckAside = 0;
    for (const Ref<Enemy>& enemy : aside) struckAside += Taken(*enemy) > 0 ? 1 : 0;
    EXPECT_GE(struckAside, 2);
    for (const Ref<Enemy>& enemy : onLine) EXPECT_GE(Taken(*enemy), 10);
}

TEST_F(RailgunTest, RicochetsStopOnceEveryLiveEnemyIsStruck) {
    StartStage();
    const Ref<Enemy> target = Place("Brute", {SlotX, 0, 0});
    const Ref<Enemy> aside = Place("Brute", {SlotX + 1.2f, 0, 0});
    const Ref<Railgun> railgun = BuildRailgun();
    for (int i = 0; i < 3; ++i) railgun->ApplyCard(Card("Ricochet"));
    EXPECT_EQ(NextShot().size(), 2u);
    // The ricochet goes from the target to the other, and not back.
    EXPECT_FLOAT_EQ(Taken(*target), 10);
    EXPECT_FLOAT_EQ(Taken(*aside), 10);
}

TEST_F(RailgunTest, EachStruckEnemyBlastsTheOthersAroundItButNeverItself) {
    StartStage();
    // Three on the line, each within the blast's reach of the other two, and one beside that only the
    // first one's blast reaches.
    const std::vector<Ref<Enemy>> struck{Place("Brute", {SlotX, 0, -0.5f}), Place("Brute", {SlotX, 0, 0.5f}),
                                         Place("Brute", {SlotX, 0, 1.5f})};
    const Ref<Enemy> beside = Place("Brute", {SlotX + 2.2f, 0, -1});
    const Ref<Railgun> railgun = BuildRailgun();
    railgun->ApplyCard(Card("Explosion"));
    NextShot();
    // The beam's 10, and half of it from each of the other two.
    for (const Ref<Enemy>& enemy : struck) EXPECT_FLOAT_EQ(Taken(*enemy), 10 + 2 * 5);
    EXPECT_FLOAT_EQ(Taken(*beside), 5);

    const std::vector<Ref<ParticleSystem>> blasts = Blasts();
    ASSERT_EQ(blasts.size(), 3u);
    for (std::size_t i = 0; i < blasts.size(); ++i) {
        EXPECT_THAT(blasts[i]->Position(), IsNear(struck[i]->Position()));
        EXPECT_THAT(blasts[i]->GetTransform().LocalScale(), IsNear(Vec3(2.5f)));
    }
}

TEST_F(RailgunTest, AnEnemyThatABlastHasKilledIsHitByNoLaterBlastOfTheShot) {
    StartStage();
    const Ref<Enemy> first = Place("Brute", {SlotX, 0, -0.5f});
    const Ref<Enemy> last = Place("Brute", {SlotX, 0, 1.5f});
    // Off the line between the two, with less health left than a blast takes.
    const Ref<Enemy> weak = Place("Brute", {SlotX + 1.2f, 0, 0.5f});
    weak->DealDamage(weak->MaxHealth() - 4);
    const Ref<Railgun> railgun = BuildRailgun();
    railgun->ApplyCard(Card("Explosion"));
    DamageHelper::ClearStats();
    NextShot();
    EXPECT_FALSE(weak);
    for (const Ref<Enemy>& struck : {first, last}) EXPECT_FLOAT_EQ(Taken(*struck), 10 + 5);
    DamageHelper::ShowStats(true);
    // The beam's 10 on each of the two, each one's blast on the other, and the first one's on the weak one.
    EXPECT_THAT(TakeLog("[Stats]"), ElementsAre(HasSubstr("Physical - 35,")));
}

struct CardCase {
    std::string_view card;
    float onLine;  // What the enemy on the line takes from the first shot,
    float beside;  // and the one beside it, within a blast's reach.
};

class RailgunCardTest : public RailgunTest, public testing::WithParamInterface<CardCase> {};

TEST_P(RailgunCardTest, ChangesWhatAShotDeals) {
    StartStage();
    const Ref<Enemy> target = Place("Brute", {SlotX, 0, 0});
    const Ref<Enemy> beside = Place("Brute", {SlotX + 1.2f, 0, 0});
    const Ref<Railgun> railgun = BuildRailgun();
    railgun->ApplyCard(Card(GetParam().card));
    EXPECT_EQ(railgun->Cards(), 1);
    NextShot();
    EXPECT_FLOAT_EQ(Taken(*target), GetParam().onLine);
    EXPECT_FLOAT_EQ(Taken(*beside), GetParam().beside);
}

INSTANTIATE_TEST_SUITE_P(EachType, RailgunCardTest,
                         testing::Values(CardCase{"Damage", 20, 0}, CardCase{"CriticalChance", 20, 0},
                                         CardCase{"CriticalDamage", 10, 0}, CardCase{"Ricochet", 10, 10},
                                         CardCase{"Explosion", 10, 5}),
                         [](const testing::TestParamInfo<CardCase>& info) {
                             return std::string(info.param.card);
                         });

}  // namespace

}  // namespace Tests
