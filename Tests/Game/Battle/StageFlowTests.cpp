/*
 * Plays short battles with scripted waves and checks what the end of a stage leaves behind: save
 * records, play counts, currencies, events and screens. A test writes its configs first, starts a
 * stage from a save given as JSON, strikes enemies or the hero by hand, runs some frames and
 * compares. Configs have to be in place before the stage starts, because the start reads them.
 * Notes collected from the event bus show which end was announced and how often. The last part
 * runs one rule over a table of stage choices.
 */
#include "GameAssets/Scripts/Economy/ECurrencyType.h"
#include "GameAssets/Scripts/GameController.h"
#include "GameAssets/Scripts/GeneralParameters.h"
#include "GameAssets/Scripts/Levels/LevelController.h"
#include "GameAssets/Scripts/Levels/LevelsManager.h"
#include "GameAssets/Scripts/Levels/LevelsParameters.h"
#include "GameAssets/Scripts/UI/Screens/ChooseCardScreenUI.h"
#include "GameAssets/Scripts/UI/Screens/GameplayScreenUI.h"
#include "GameAssets/Scripts/UI/Screens/LevelCompletedScreenUI.h"
#include "GameAssets/Scripts/UI/Screens/LobbyScreenUI.h"
#include "GameAssets/Scripts/UI/UIController.h"
#include "Tests/Support/BattleTest.h"

namespace Tests {

namespace {

class StageFlowTest : public BattleTest {
protected:
    // With the hero's fire off, the number of kills is the test's own choice. Four enemies per
    // stage make the killed share easy to set: two kills give 0.5.
    StageFlowTest() {
        Write("Parameters/DebugParameters", "disableHeroFire: true");
        SetWaves("[{Type: Spawn, EnemyType: Normal1, Amount: 4}]");
        EventBus::LevelCompleted.Add(Forever, [](int stage) { Note(Format("completed {0}", stage)); });
        EventBus::LevelFailed.Add(Forever, [](int stage) { Note(Format("failed {0}", stage)); });
    }

    // Runs the game until at least count enemies are alive together, then strikes them with no
    // frame in between. The live list is read afresh for each blow, and index 0 is the next target
    // because a killed enemy has already left the list. The count must not exceed what the waves
    // can field at one time.
    void Kill(int count) {
        RunUntil([&] { return static_cast<int>(LiveEnemies().size()) >= count; });
        for (int i = 0; i < count; ++i) LiveEnemies().at(0)->DealDamage(1e6f);
    }

    static int Coins() { return GetAmount(ECurrencyType::Soft); }
    static UIController& Screens() { return *Global::UIController(); }
};

TEST_F(StageFlowTest, WinningTheNextStageRecordsItAndShowsTheFullRewardsHalfASecondLater) {
    // Two completed stages make stage 3 the selected one. Soft starts at 0, so the balance checked
    // below is the reward itself.
    StartStage(R"({"isFirstLevelCompleted":true,"completedLevels":2,"lastNewTurretUsed":true,
                   "currenciesData":{"Soft":0}})");
    ASSERT_EQ(Global::GameController()->SelectedLevelNumber(), 3);
    // 25 damage out of 100 health leaves 0.75, the share that the clear record must hold.
    Hero().DealDamage(25);
    Kill(4);
    host.RunFrames(2);
    EXPECT_TRUE(LevelController::Current()->IsCompleted());
    EXPECT_THAT(TakeNotes(), ElementsAre("completed 3"));
    SavesManager& save = Global::SavesManager();
    EXPECT_EQ(save.CompletedLevels(), 3);
    EXPECT_EQ(save.Plays(), 1);
    EXPECT_FALSE(save.LastNewTurretUsed());
    EXPECT_FLOAT_EQ(Global::LevelsManager().GetClearHP(3, false), 0.75f);
    EXPECT_EQ(Coins(), 250);
    // The coins are already paid while the screen is still to come. Waiting 0.6 seconds passes the
    // half-second delay.
    EXPECT_FALSE(Screens().GetScreen<LevelCompletedScreenUI>());
    host.Wait(0.6);
    EXPECT_TRUE(Screens().GetScreen<LevelCompletedScreenUI>());
    EXPECT_FALSE(Screens().GetScreen<GameplayScreenUI>());
}

TEST_F(StageFlowTest, AReplayedWinCountsAPlayAndOverwritesTheRecordOnly) {
    // The save holds 0.3 for stage 1, and a win with an unhurt hero replaces it with 1. The
    // completed count stays at 2 because stage 1 is already part of it.
    StartStage(R"({"isFirstLevelCompleted":true,"completedLevels":2,"lastNewTurretUsed":true,
                   "levelsData":{"completedNormalLevelsDatas":[{"LevelNumber":1,"HeroHealth":0.3}]}})");
    Global::GameController()->SelectLevel(1);
    Kill(4);
    host.RunFrames(2);
    SavesManager& save = Global::SavesManager();
    EXPECT_EQ(save.CompletedLevels(), 2);
    EXPECT_EQ(save.Plays(), 1);
    EXPECT_FLOAT_EQ(Global::LevelsManager().GetClearHP(1, false), 1);
}

TEST_F(StageFlowTest, AnEliteWinRaisesTheEliteCountAndCountsNoPlay) {
    // Elite stages have a counter of their own: one completed elite stage selects number 2,
    // although four normal stages are done.
    StartStage(R"({"isFirstLevelCompleted":true,"completedLevels":4,"completedEliteLevels":1})");
    Global::GameController()->SelectMode(true);
    ASSERT_EQ(Global::GameController()->SelectedLevelNumber(), 2);
    Kill(4);
    host.RunFrames(2);
    SavesManager& save = Global::SavesManager();
    EXPECT_EQ(save.CompletedEliteLevels(), 2);
    EXPECT_EQ(save.CompletedLevels(), 4);
    EXPECT_EQ(save.Plays(), 0);
    EXPECT_EQ(GetAmount(ECurrencyType::Hard), 10);
}

TEST_F(StageFlowTest, ALossPaysByTheCurveOfTheKilledShareRoundingHalvesToEven) {
    SetRewards(
        "[{Rewards: [{Currency: Soft, Amount: 250}, {Currency: Hard, Amount: 5}, "
        "{Currency: HeroPoints, Amount: 7}, {Currency: Energy, Amount: 1}]}]");
    StartStage(R"({"isFirstLevelCompleted":true})");
    // Balances are read after the start and compared as differences, so whatever the player begins
    // with does not matter.
    const int coins = Coins();
    const int gems = GetAmount(ECurrencyType::Hard);
    const int points = GetAmount(ECurrencyType::HeroPoints);
    const int energy = GetAmount(ECurrencyType::Energy);
    Kill(2);
    Hero().DealDamage(1000);
    // A second blow to a hero who has no health left must not end the stage again; the single note
    // below proves it.
    Hero().DealDamage(1000);
    host.RunFrames(2);
    EXPECT_THAT(TakeNotes(), ElementsAre("failed 1"));
    EXPECT_THAT(TakeLog("Level progress"),
                ElementsAre(HasSubstr("current: 0.5"), HasSubstr("corrected: 0.5")));
    // Half of each reward is due: 250 gives 125, 5 gives 2.5 and pays 2, 7 gives 3.5 and pays 4,
    // and 1 gives 0.5 and pays 0. Rounding halves up would pay 3 gems and 1 energy instead.
    EXPECT_EQ(Coins() - coins, 125);
    EXPECT_EQ(GetAmount(ECurrencyType::Hard) - gems, 2);
    EXPECT_EQ(GetAmount(ECurrencyType::HeroPoints) - points, 4);
    EXPECT_EQ(GetAmount(ECurrencyType::Energy) - energy, 0);
    EXPECT_EQ(Global::SavesManager().Plays(), 1);
    EXPECT_EQ(Global::SavesManager().CompletedLevels(), 0);
}

TEST_F(StageFlowTest, TheVeryFirstStageLostEarlyStillPaysAHundredCoins) {
    SetRewards("[{Rewards: [{Currency: Soft, Amount: 250}, {Currency: Hard, Amount: 5}]}]");
    StartStage();
    const int coins = Coins();
    const int gems = GetAmount(ECurrencyType::Hard);
    // No enemy has died, so the progress is 0 and a plain share of 250 coins would be nothing. The
    // 100 coins are a minimum for this first stage; gems have no such minimum.
    Hero().DealDamage(1000);
    host.RunFrames(2);
    EXPECT_EQ(Coins() - coins, 100);
    EXPECT_EQ(GetAmount(ECurrencyType::Hard) - gems, 0);
}

TEST_F(StageFlowTest, LeavingPaysByProgressCountsNoPlayAndStillEndsTheFirstStage) {
    StartStage();
    Kill(4 - 2);
    // Leaving is announced as a failure, but unlike a lost battle it adds no play. The two enemies
    // still alive must be gone afterwards.
    LevelController::Current()->Leave();
    host.RunFrames(2);
    EXPECT_THAT(TakeNotes(), ElementsAre("failed 1"));
    SavesManager& save = Global::SavesManager();
    EXPECT_EQ(save.Plays(), 0);
    EXPECT_TRUE(save.IsFirstLevelCompleted());
    EXPECT_THAT(LiveEnemies(), IsEmpty());
}

TEST_F(StageFlowTest, StagesPastTheTablesReuseTheirPlanetsAndLastRewardsAndCarryTheDifficultyOn) {
    Write("Parameters/GeneralParameters", R"(
rewardsConfig: Configs/RewardContents
floatingTextPrefab: Battle/Number
healthBarHUDPrefab: Battle/Bar
eliteModeHealthMultiplier: 2
eliteModeDamageMultiplier: 3)");
    // Ten entries, of which the last two set the slope for later stages: health grows by 0.4 and
    // damage by 0.3 per stage.
    SetDifficulty(R"([{}, {}, {}, {}, {}, {}, {}, {},
                      {healthMultiplier: 2, damageMultiplier: 1.5}, {healthMultiplier: 2.4, damageMultiplier: 1.8}])");
    std::string table;
    // Entry n pays n coins, so an amount tells which entry was used.
    for (int entry = 1; entry <= 10; ++entry)
        table += Format("{Rewards: [{Currency: Soft, Amount: {0}}]},", entry);
    SetRewards("[" + table + "]");
    StartStage(R"({"completedLevels":11})");
    ASSERT_EQ(Global::GameController()->SelectedLevelNumber(), 12);

    const LevelsParameters& levels = *Global::LevelsParameters();
    const LevelInfo normal = levels.GetDifficulty();
    // Stage 12 is two steps past the tenth entry: 2.4 + 2 * 0.4 = 3.2 for health and 1.8 + 2 * 0.3
    // = 2.4 for damage. Rewards do not grow this way; the tenth entry is used again.
    EXPECT_FLOAT_EQ(normal.HealthMultiplier(), 3.2f);
    EXPECT_FLOAT_EQ(normal.DamageMultiplier(), 2.4f);
    EXPECT_EQ(levels.GetDefinedRewards(12, false).Rewards.at(0).Amount, 10);
    EXPECT_EQ(levels.GetDefinedRewards(3, false).Rewards.at(0).Amount, 3);

    // The mode goes first because switching it selects a stage by itself, which would undo an
    // earlier choice of 12.
    Global::GameController()->SelectMode(true);
    Global::GameController()->SelectLevel(12);
    const LevelInfo elite = levels.GetDifficulty();
    // The elite multipliers apply on top of the continued values: 3.2 * 2 = 6.4 and 2.4 * 3 = 7.2.
    EXPECT_FLOAT_EQ(elite.HealthMultiplier(), 6.4f);
    EXPECT_FLOAT_EQ(elite.DamageMultiplier(), 7.2f);
}

TEST_F(StageFlowTest, TheLastBossOpensItsOfferButTheStageEndSweepsItAway) {
    std::string cards;
    for (const char* name : {"A", "B", "C", "D", "E"})
        cards += Format(
            "{0}: {type: HeroDamage, floatValue: 1, tier: 1, maxCards: 9, weight: 1, icon: "
            "Sprites/Icons/Gem.svg}\n",
            name);
    Write("Cards", cards);
    Write("Parameters/CardsParameters", R"(
cards: [Cards.A, Cards.B, Cards.C, Cards.D, Cards.E, Battle.Build]
initialCards: [Cards.A, Cards.B, Cards.C])");
    SetStageEnemies("[{Type: Boss, Enemy: Battle.Boss}]");
    // The boss is the whole wave, so its death both opens a card offer and clears the stage.
    SetWaves("[{Type: Spawn, EnemyType: Boss, Amount: 1}]");
    StartStage(R"({"isFirstLevelCompleted":true})");
    Kill(1);
    // The offer opens within the killing blow itself, before another frame runs, and stops game
    // time.
    EXPECT_TRUE(Screens().GetScreen<ChooseCardScreenUI>());
    EXPECT_EQ(Time::Scale(), 0);
    // The stage must end although time stands still, and it has to restore the scale to 1 as it
    // removes the offer.
    host.RunFrames(3);
    EXPECT_TRUE(LevelController::Current()->IsCompleted());
    EXPECT_FALSE(Screens().GetScreen<ChooseCardScreenUI>());
    EXPECT_EQ(Time::Scale(), 1);
    host.Wait(0.6);
    EXPECT_TRUE(Screens().GetScreen<LevelCompletedScreenUI>());
}

TEST_F(StageFlowTest, AStageThatExpectsNoEnemyIsWonAtOnceWithNoProgressToDivide) {
    SetWaves("[]");
    StartStage();
    EXPECT_TRUE(LevelController::Current()->IsCompleted());
    // With zero enemies expected, killed divided by expected would be 0 / 0; the log must show a
    // plain 0.
    EXPECT_THAT(TakeLog("Level progress current"), ElementsAre(testing::EndsWith("current: 0")));
    EXPECT_THAT(TakeNotes(), ElementsAre("completed 1"));
    EXPECT_TRUE(LobbyScreenUI::ShowNewTurret);
}

TEST_F(StageFlowTest, ADeveloperWinRecordsTheStageWithTheGivenHealthButPaysAndShowsNothing) {
    StartStage(R"({"isFirstLevelCompleted":true,"completedLevels":2})");
    // Waits for an enemy to be alive, so that the empty list checked below shows that the shortcut
    // cleared the field.
    RunUntil([] { return !LiveEnemies().empty(); });
    const int coins = Coins();
    GeneralParameters::CompleteCurrentStage(0.4f);
    // One second is longer than the delay of the rewards screen, so its absence below is not just
    // a matter of time.
    host.Wait(1);
    EXPECT_THAT(TakeNotes(), ElementsAre("completed 3"));
    SavesManager& save = Global::SavesManager();
    EXPECT_EQ(save.CompletedLevels(), 3);
    EXPECT_EQ(save.Plays(), 1);
    EXPECT_FLOAT_EQ(Global::LevelsManager().GetClearHP(3, false), 0.4f);
    EXPECT_EQ(Coins(), coins);
    EXPECT_THAT(LiveEnemies(), IsEmpty());
    EXPECT_FALSE(Screens().GetScreen<GameplayScreenUI>());
    EXPECT_FALSE(Screens().GetScreen<LevelCompletedScreenUI>());
    EXPECT_TRUE(LobbyScreenUI::ShowNewTurret);
}

// One row of the table: which stage is won, and whether the lobby should then present something
// new.
struct NewKindCase {
    const char* name;
    bool elite;
    int selected;  // Of 2 normal and 1 elite stages completed.
    bool presents;
};

// GoogleTest finds this by overload and prints the case name in messages instead of the raw bytes
// of the struct.
void PrintTo(const NewKindCase& kind, std::ostream* out) {
    *out << kind.name;
}

class NewKindTest : public StageFlowTest, public testing::WithParamInterface<NewKindCase> {};

TEST_P(NewKindTest, OnlyAWinOfTheNextNormalStagePresentsANewKindInTheLobby) {
    StartStage(R"({"isFirstLevelCompleted":true,"completedLevels":2,"completedEliteLevels":1})");
    GameController& game = *Global::GameController();
    // Select the mode before the stage, since the mode switch changes the selected number.
    game.SelectMode(GetParam().elite);
    game.SelectLevel(GetParam().selected);
    GeneralParameters::CompleteCurrentStage(1);
    EXPECT_EQ(LobbyScreenUI::ShowNewTurret, GetParam().presents);
}

// Stage 3 follows the two completed normal ones and presents; stage 2 is a replay. Elite stage 2
// is also the next of its kind, yet it presents nothing. The case names become part of the test
// names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Wins, NewKindTest,
                         testing::Values(NewKindCase{"NextNormal", false, 3, true},
                                         NewKindCase{"ReplayedNormal", false, 2, false},
                                         NewKindCase{"NextElite", true, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace Tests
