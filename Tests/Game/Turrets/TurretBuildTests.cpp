/*
 * Plays out turret building in a small battle made of written assets: taking a build card,
 * choosing a place, gaining tiers, running out of places, and winning or losing the stage. The
 * fixture writes its config before a test calls StartStage, since the controller, its places and
 * the hint are reached through the running game. A test then hands a card to the controller or to
 * CardsManager, taps the screen point of a place and runs frames so that the input is handled.
 * Results are read back from the time scale, the look of the six places and each turret's card
 * count and active model.
 */
#include "Engine/Effects/LineRenderer.h"
#include "Engine/Scene/Scene.h"
#include "GameAssets/Scripts/Bullets/Bullet.h"
#include "GameAssets/Scripts/Cards/CardsManager.h"
#include "GameAssets/Scripts/Levels/LevelController.h"
#include "GameAssets/Scripts/Turrets/TurretsController.h"
#include "GameAssets/Scripts/UI/Screens/BuildTurretPopupUI.h"
#include "GameAssets/Scripts/UI/SpeedButton.h"
#include "GameAssets/Scripts/UI/UIController.h"
#include "Tests/Support/BattleTest.h"

namespace Tests {

namespace {

// A machine gun with three tier models, its build card, an upgrade of its own and one of another kind. Two
// kinds are unlocked from the start.
class TurretBuildTest : public BattleTest {
protected:
    TurretBuildTest() {
        Write("Parameters/DebugParameters", "disableHeroFire: true");
        // T2, T3 and the wreck start inactive, so a new gun reads as tier 0 in ActiveTier, and an
        // active wreck proves that something switched it on.
        Write("Battle/Gun", R"(
ShootingTurret: {config: Kinds.A, states: [T1, T2, T3], destroyVFX: Wreck, fireRate: 1,
                 bulletPrefabs: [Battle/Bullet], firePivots: [Muzzle], rotationPivots: [T1]}
children:
  - {name: T1}
  - {name: T2, active: false}
  - {name: T3, active: false}
  - {name: Muzzle, position: [0, 0.6, 0.5]}
  - {name: Wreck, active: false})");
        // The limits lie above what the tests take: Build allows 9 cards against six places, and
        // GunUp allows 20 against at most 12 on one gun. A refused Build card is therefore down to
        // the turrets that stand, not to its own limit.
        Write("Cards", R"(
Build: {type: BuildShootingTurret, isBuilding: true, tier: 1, maxCards: 9, weight: 1, turret: Kinds.A,
        icon: Sprites/Icons/Gem.svg}
Extra: {type: BuildShootingTurret, isBuilding: true, isUltra: true, tier: 1, maxCards: 9, weight: 1,
        unlocker: Cards.Build, turret: Kinds.A, icon: Sprites/Icons/Gem.svg}
GunUp: {type: ShootingTurretDamage, floatValue: 2, tier: 1, maxCards: 20, weight: 1, unlocker: Cards.Build,
        turret: Kinds.A, icon: Sprites/Icons/Gem.svg}
LaserUp: {type: LaserDamage, floatValue: 2, tier: 1, icon: Sprites/Icons/Gem.svg})");
        // C opens at stage 5, so a save with 4 completed levels has three kinds unlocked and a new
        // one has two.
        Write("Kinds", R"(
A: {id: 2, title: A, unlockLvl: 0, icon: Sprites/Icons/Gem.svg, simpleIcon: Sprites/Icons/Gem.svg, upgradeSteps: [{}]}
B: {id: 3, title: B, unlockLvl: 0, icon: Sprites/Icons/Gem.svg, simpleIcon: Sprites/Icons/Gem.svg, upgradeSteps: [{}]}
C: {id: 4, title: C, unlockLvl: 5, icon: Sprites/Icons/Gem.svg, simpleIcon: Sprites/Icons/Gem.svg, upgradeSteps: [{}]})");
        Write("DataBanks/TurretsBank", "items: [Battle.Gun, Kinds.A, Kinds.B, Kinds.C]");
    }

    // Current() is dereferenced unchecked, so StartStage has to come first in a test.
    static TurretsController& Turrets() { return *TurretsController::Current(); }
    static TurretSlot& Slot(std::size_t index) { return *Turrets().Slots().at(index); }
    // The result is empty while the popup is not there, so tests check it before they call into
    // it.
    static Ref<BuildTurretPopupUI> Hint() { return Global::UIController()->GetScreen<BuildTurretPopupUI>(); }

    /// Which look each place shows: S simple, U ultra, D disabled, T taken; lower case once it has shrunk.
    static std::string Looks() {
        // One letter for each of the six places, in slot order: "TTTddd" means turrets on places 0
        // to 2 and three disabled places that have shrunk away.
        std::string looks;
        for (std::size_t i = 0; i < 6; ++i) {
            SceneObject& place = Slot(i).Object();
            // A turret is asked for first, so a taken place reads T whatever markers are active
            // under it. D is what remains when neither the Simple nor the Ultra marker is active.
            char look = Slot(i).HaveTurret()                ? 'T'
                        : Named(place, "Simple").IsActive() ? 'S'
                        : Named(place, "Ultra").IsActive()  ? 'U'
                                                            : 'D';
            // The small threshold counts a place as shrunk even if its animation ends a hair above
            // zero.
            if (place.GetTransform().LocalScale().x < 0.01f) look = static_cast<char>(std::tolower(look));
            looks += look;
        }
        return looks;
    }

    /// Takes the card as a player's pick, and taps the place if it builds.
    void Pick(std::string_view name, std::optional<std::size_t> slot = {}) {
        // The pick goes through CardsManager, the same class that Offerable questions, whereas
        // most tests hand the card straight to the controller.
        CardsManager::OnCardSelected(&Card(name));
        if (!slot) return;
        // PointOf's result is dereferenced at once, so the place must have a point on the screen.
        host.Tap(*Playtest::ScriptedHost::PointOf(Slot(*slot).Object()));
        host.RunFrames();
    }

    static bool Offerable(std::string_view name) { return CardsManager::CheckCardConditions(Card(name)); }

    static std::vector<Ref<Bullet>> Bullets() { return Scene::World().FindAllInChildren<Bullet>(); }

    // Counts from zero: T1 gives 0, T3 gives 2, and -1 means that no model is active. The lowest
    // active model wins, so an old model left on after a tier change would show up as a tier that
    // is too low.
    static int ActiveTier(const Turret& turret) {
        for (int tier = 0; tier < 3; ++tier) {
            if (Named(turret.Object(), Format("T{0}", tier + 1)).IsActiveSelf()) return tier;
        }
        return -1;
    }
};

TEST_F(TurretBuildTest, ABuildCardStopsTheBattleATenthOfASecondLaterUntilAFreePlaceIsTapped) {
    StartStage();
    Turrets().ApplyCard(Card("Build"));
    // The card alone does not stop the battle: the scale is still 1 here and reaches 0 only after
    // the wait, which outlasts the tenth of a second.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Looks(), "SSSSSS");
    EXPECT_TRUE(Named(Slot(3).Object(), "Arrow").IsActive());
    host.Wait(0.15);
    EXPECT_EQ(Time::Scale(), 0);
    ASSERT_TRUE(Hint());

    // A tap beside every place, and one on a taken place, build nothing.
    host.Tap({5, 5});
    host.RunFrames();
    EXPECT_TRUE(Turrets().BuildedTurrets.empty());

    // Changed while the battle stands still, so the 1.5 expected below shows that the battle
    // resumes at the speed button's current value, not at the 1 it had before the stop.
    SpeedButton::CurrentTimeScale = 1.5f;
    host.Tap(*Playtest::ScriptedHost::PointOf(Slot(3).Object()));
    host.RunFrames();
    ASSERT_EQ(Turrets().BuildedTurrets.size(), 1u);
    EXPECT_EQ(Time::Scale(), 1.5f);
    EXPECT_TRUE(Slot(3).HaveTurret());
    EXPECT_TRUE(Turrets().BuildedTurrets[0]->Object().IsWithin(Slot(3).Object()));
    EXPECT_FALSE(Named(Slot(0).Object(), "Arrow").IsActive());
    EXPECT_TRUE(Hint()->IsHiding());

    // The second build aims at the place just taken. The tap is ignored, the build goes on
    // waiting, and so the battle stays stopped.
    Turrets().ApplyCard(Card("Build"));
    host.Wait(0.15);
    host.Tap(*Playtest::ScriptedHost::PointOf(Slot(3).Object()));
    host.RunFrames();
    EXPECT_EQ(Turrets().BuildedTurrets.size(), 1u);
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(TurretBuildTest, TheHandPointsAtTheSecondPlaceAtTheFirstBuildOfASaveOnly) {
    // The hand is known by a line of its own.
    Write("Battle/Hand", "LineRenderer: {sprite: Sprites/Effects/Glow.svg}");
    StartStage();
    const auto hands = [] { return Scene::World().FindAllInChildren<LineRenderer>(); };
    Turrets().ApplyCard(Card("Build"));
    ASSERT_EQ(hands().size(), 1u);
    // The hand stands at a fixed offset from place 1, and the save is marked as soon as it
    // appears, before any place is tapped.
    EXPECT_EQ(hands()[0]->Position(), Slot(1).Position() + Vec3(1, 0.3f, -2));
    EXPECT_TRUE(Global::SavesManager().FirstTurretSlotShowed());
    host.Wait(0.15);
    // Place 0 is tapped although the hand points at place 1: a build on another free place removes
    // the hand as well.
    host.Tap(*Playtest::ScriptedHost::PointOf(Slot(0).Object()));
    host.RunFrames(2);
    EXPECT_TRUE(hands().empty());
    Turrets().ApplyCard(Card("Build"));
    EXPECT_TRUE(hands().empty());
}

TEST_F(TurretBuildTest, EveryFourthCardTakenRaisesTheTierWhileAHigherModelExists) {
    StartStage();
    const Ref<Turret> gun = Build(Card("Build"), 0);
    // The build card itself is not counted, and LaserUp is refused as a card of another kind, so
    // the count stands at 3, one short of the next tier.
    for (int i = 0; i < 3; ++i) gun->ApplyCard(Card("GunUp"));
    gun->ApplyCard(Card("LaserUp"));
    EXPECT_EQ(gun->Cards(), 3);
    EXPECT_EQ(gun->AppliedCards().size(), 3u);
    EXPECT_EQ(ActiveTier(*gun), 0);
    gun->ApplyCard(Card("GunUp"));
    EXPECT_EQ(ActiveTier(*gun), 1);
    // The tier follows the count: 4 cards give tier 1 and 8 give tier 2. At 12 a further step
    // would be due, but T3 is the last model, so the tier stays at 2.
    for (int i = 0; i < 8; ++i) gun->ApplyCard(Card("GunUp"));
    EXPECT_EQ(gun->Cards(), 12);
    EXPECT_EQ(ActiveTier(*gun), 2);
}

TEST_F(TurretBuildTest, AFurtherTurretOfAKindTakesTheFirstOnesCardsAndEndsItsPopInAtFullSize) {
    StartStage();
    const Ref<Turret> first = Build(Card("Build"), 0);
    for (int i = 0; i < 8; ++i) Turrets().ApplyCard(Card("GunUp"));
    ASSERT_EQ(ActiveTier(*first), 2);

    // The copy raises its tier twice in one frame.
    const Ref<Turret> second = Build(Card("Build"), 1);
    EXPECT_EQ(second->Cards(), 8);
    EXPECT_EQ(ActiveTier(*second), 2);
    // Lets the pop-in run out. The tier changes fall into the same frame as its start, and the
    // scale must still settle at exactly 1.
    host.Wait(0.5);
    EXPECT_FLOAT_EQ(second->GetTransform().LocalScale().x, 1);

    // Cards go to every turret; the third copies the first, whatever the second took since.
    second->ApplyCard(Card("GunUp"));
    const Ref<Turret> third = Build(Card("Build"), 2);
    EXPECT_EQ(third->Cards(), 8);
    Turrets().ApplyCard(Card("GunUp"));
    EXPECT_THAT((std::vector{first->Cards(), second->Cards(), third->Cards()}), ElementsAre(9, 10, 9));
}

TEST_F(TurretBuildTest, FreePlacesShrinkAwayOnceEachUnlockedKindHasATurretAndComeBackAsUltra) {
    // Three kinds are unlocked: the two from the start and C, from the fifth stage.
    StartStage(R"({"isFirstLevelCompleted":true,"completedLevels":4,"lastNewTurretUsed":true})");
    Build(Card("Build"), 0);
    EXPECT_EQ(Looks(), "TDDDDD");
    EXPECT_FALSE(Turrets().HaveStartTurrets());
    // All three turrets are guns of kind A. Their number is what is held against the three
    // unlocked kinds, so one of each kind is not needed.
    Build(Card("Build"), 1);
    Build(Card("Build"), 2);
    host.Wait(0.3);
    EXPECT_EQ(Looks(), "TTTddd");
    EXPECT_TRUE(Turrets().HaveStartTurrets());
    // An ordinary build card brings the free places back. The capital U shows that they are at
    // full size again as well as in the ultra look.
    Turrets().ApplyCard(Card("Build"));
    EXPECT_EQ(Looks(), "TTTUUU");
}

TEST_F(TurretBuildTest, BuildCardsAreHeldBackOnceTheFirstTurretsStandAndEveryOneOnceThePlacesAreFull) {
    StartStage();
    EXPECT_TRUE(Offerable("Build"));
    Pick("Build", 0);
    EXPECT_TRUE(Offerable("Build"));
    Pick("Build", 1);
    // Both unlocked kinds could stand now: only an ultra card builds further.
    EXPECT_FALSE(Offerable("Build"));
    Pick("GunUp");
    Pick("GunUp");
    EXPECT_TRUE(Offerable("Extra"));
    // Fills places 2 to 5. With all six taken, even the ultra card is no longer offered.
    for (std::size_t i = 2; i < 6; ++i) Build(Card("Build"), i);
    EXPECT_FALSE(Offerable("Extra"));

    // One that comes all the same neither stops the battle nor shows the hint.
    Turrets().ApplyCard(Card("Extra"));
    host.Wait(0.2);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Hint());
}

TEST_F(TurretBuildTest, ABuildTappedWithinTheTenthOfASecondKeepsTheBattleRunning) {
    StartStage();
    Turrets().ApplyCard(Card("Build"));
    host.Tap(*Playtest::ScriptedHost::PointOf(Slot(2).Object()));
    host.RunFrames();
    ASSERT_EQ(Turrets().BuildedTurrets.size(), 1u);
    // Waits past the moment at which the card would have stopped the battle. A pending stop that
    // outlived the build would show here as a scale of 0.
    host.Wait(0.2);
    EXPECT_EQ(Time::Scale(), SpeedButton::CurrentTimeScale);
}

TEST_F(TurretBuildTest, AStageThatEndsWhileABuildWaitsGivesTheBuildUpAndItsHint) {
    StartStage();
    Turrets().ApplyCard(Card("Build"));
    host.RunFrames();
    // Killing this one enemy completes the stage, while the card's delayed stop is still pending.
    LiveEnemies().at(0)->DealDamage(1e6f);
    host.Wait(0.3);
    EXPECT_TRUE(LevelController::Current()->IsCompleted());
    EXPECT_EQ(Time::Scale(), 1);
    // The hint may be gone already or still on its way out; both count as given up.
    EXPECT_TRUE(!Hint() || Hint()->IsHiding());
    EXPECT_EQ(Looks(), "DDDDDD");
    host.Tap(*Playtest::ScriptedHost::PointOf(Slot(2).Object()));
    host.RunFrames();
    EXPECT_TRUE(Turrets().BuildedTurrets.empty());
}

TEST_F(TurretBuildTest, AWonStageOnlyStopsTheTurrets) {
    StartStage();
    Build(Card("Build"), 0);
    host.Wait(1);
    // Shows that the gun does fire, without which the empty list at the end would prove nothing.
    ASSERT_FALSE(Bullets().empty());
    LiveEnemies().at(0)->DealDamage(1e6f);
    host.Wait(0.2);
    // Clears the bullets already in flight, so any found two seconds later would have been fired
    // after the win.
    for (const Ref<Bullet>& bullet : Bullets()) bullet->Object().Destroy();
    host.Wait(2);
    EXPECT_TRUE(Bullets().empty());
    EXPECT_TRUE(Turrets().BuildedTurrets.at(0));
}

TEST_F(TurretBuildTest, ALostStageBlowsTheTurretsUpAndLeavesTheirWrecks) {
    StartStage();
    const Ref<Turret> gun = Build(Card("Build"), 0);
    // Taken while the gun still exists, because the wreck can no longer be looked up through it
    // afterwards. The wreck has to leave its parent before the gun is destroyed, or it would go
    // with it.
    const Ref<SceneObject> wreck = &Named(gun->Object(), "Wreck");
    Hero().DealDamage(1e6f);
    host.RunFrames(2);
    EXPECT_FALSE(gun);
    ASSERT_TRUE(wreck);
    EXPECT_TRUE(wreck->IsActive());
    EXPECT_FALSE(wreck->Parent());
}

struct StartTurretsCase {
    int completedLevels;  // Two kinds are unlocked from the start, a third from stage 5, two more from 8.
    int built;
    bool expected;
};

// GoogleTest calls this to describe a case when it reports a failure.
void PrintTo(const StartTurretsCase& c, std::ostream* out) {
    *out << c.completedLevels << " won, " << c.built << " built";
}

class StartTurretsTest : public TurretBuildTest, public testing::WithParamInterface<StartTurretsCase> {};

TEST_P(StartTurretsTest, StandAtFourOrAtOneForEachUnlockedKind) {
    // Replaces the three kinds written by the base fixture, so it has to come before StartStage.
    Write("Kinds", R"(
A: {id: 2, title: A, unlockLvl: 0, icon: Sprites/Icons/Gem.svg, simpleIcon: Sprites/Icons/Gem.svg, upgradeSteps: [{}]}
B: {id: 3, title: B, unlockLvl: 0, icon: Sprites/Icons/Gem.svg, simpleIcon: Sprites/Icons/Gem.svg, upgradeSteps: [{}]}
C: {id: 4, title: C, unlockLvl: 5, icon: Sprites/Icons/Gem.svg, simpleIcon: Sprites/Icons/Gem.svg, upgradeSteps: [{}]}
D: {id: 5, title: D, unlockLvl: 8, icon: Sprites/Icons/Gem.svg, simpleIcon: Sprites/Icons/Gem.svg, upgradeSteps: [{}]}
E: {id: 6, title: E, unlockLvl: 8, icon: Sprites/Icons/Gem.svg, simpleIcon: Sprites/Icons/Gem.svg, upgradeSteps: [{}]})");
    Write("DataBanks/TurretsBank", "items: [Battle.Gun, Kinds.A, Kinds.B, Kinds.C, Kinds.D, Kinds.E]");
    // Only {0} is filled in; the other braces belong to the save's JSON.
    StartStage(Format(R"({"isFirstLevelCompleted":true,"completedLevels":{0},"lastNewTurretUsed":true})",
                      GetParam().completedLevels));
    for (int i = 0; i < GetParam().built; ++i) ASSERT_TRUE(Build(Card("Build"), static_cast<std::size_t>(i)));
    EXPECT_EQ(Turrets().HaveStartTurrets(), GetParam().expected);
    EXPECT_EQ(Turrets().IsFull(), GetParam().built == 6);
}

// The number needed is the smaller of four and the unlocked kinds. With 0 levels won two kinds are
// open, so 1 turret falls short and 2 suffice; with 9 won five are open, so 3 fall short and 4
// suffice.
INSTANTIATE_TEST_SUITE_P(ByUnlockedKinds, StartTurretsTest,
                         testing::Values(StartTurretsCase{0, 1, false}, StartTurretsCase{0, 2, true},
                                         StartTurretsCase{9, 3, false}, StartTurretsCase{9, 4, true},
                                         StartTurretsCase{9, 6, true}),
                         [](const testing::TestParamInfo<StartTurretsCase>& info) {
                             return Format("Won{0}Built{1}", info.param.completedLevels, info.param.built);
                         });

}  // namespace

}  // namespace Tests
