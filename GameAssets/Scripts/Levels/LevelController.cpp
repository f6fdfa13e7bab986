/*
 * Runs one battle from the creation of its level to the payment of its rewards. While it is
 * enabled it counts rewarded kills, and CompleteLevel turns them into progress, pays for it,
 * updates the save and shows the results after a delay. The steps of CompleteLevel depend on their
 * order, since several read saved state that later ones change.
 */
#include "GameAssets/Scripts/Levels/LevelController.h"

#include <cmath>

#include "GameAssets/Scripts/Common/Objects.h"
#include "GameAssets/Scripts/CoroutinesHolder.h"
#include "GameAssets/Scripts/Damage/DamageHelper.h"
#include "GameAssets/Scripts/Enemies/Enemy.h"
#include "GameAssets/Scripts/Enemies/EnemySpawnController.h"
#include "GameAssets/Scripts/EventBus.h"
#include "GameAssets/Scripts/GameController.h"
#include "GameAssets/Scripts/GeneralParameters.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Heroes/HeroController.h"
#include "GameAssets/Scripts/Levels/LevelsManager.h"
#include "GameAssets/Scripts/Levels/LevelsParameters.h"
#include "GameAssets/Scripts/Rewards/RewardExtensions.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"
#include "GameAssets/Scripts/StagesChests/StagesChestsManager.h"
#include "GameAssets/Scripts/UI/Screens/ChooseCardScreenUI.h"
#include "GameAssets/Scripts/UI/Screens/GameplayScreenUI.h"
#include "GameAssets/Scripts/UI/Screens/LevelCompletedScreenUI.h"
#include "GameAssets/Scripts/UI/Screens/LobbyScreenUI.h"
#include "GameAssets/Scripts/UI/UIController.h"

namespace Kelvarn::inline Levels {

namespace {

constexpr float ResultsDelay = 0.5f;

// Before any stage has ended, a new player is always paid at least this many coins.
constexpr int FirstStageCoins = 100;

}  // namespace

const ComponentRegistration<LevelController> registration;

void LevelController::OnCreate() {
    current = this;
    Global::GameController()->GetCurrentLevelConfig()->LevelPrefab().Create({.parent = Object()});
}

void LevelController::OnEnable() {
    EventBus::EnemyDeath.Add(this, &LevelController::OnEnemyDeath);
}

void LevelController::OnDisable() {
    EventBus::EnemyDeath.Remove(this);
}

void LevelController::OnFirstFrame() {
    // The level's content, created in OnCreate, brings the spawner, so the lookups wait until the
    // first frame. Either object may be absent, and then its event is not listened to.
    if (const Ref<HeroController> hero = HeroController::Current())
        hero->Death.Add(this, &LevelController::OnHeroDeath);
    if (const Ref<EnemySpawnController> spawner = EnemySpawnController::Current())
        spawner->EnemiesDefeated.Add(this, &LevelController::OnEnemiesDefeated);
    EventBus::LevelStarted.Raise(Global::GameController()->SelectedLevelNumber());
    DamageHelper::ClearStats();
}

void LevelController::OnDestroy() {
    // Clears the shared reference only if it still points here, so that a controller created since
    // then keeps its place.
    if (current == Ref(this)) current = nullptr;
}

void LevelController::OnEnemyDeath(Enemy& /*enemy*/, bool isRewarded) {
    // Deaths without a reward do not count towards the level's progress.
    if (isRewarded) ++killsCounter;
}

bool LevelController::IsNextLevel() {
    const GameController& game = *Global::GameController();
    // With 4 levels completed in the current mode, only level 5 is next. A replay of level 3 is
    // not, and so opens nothing new.
    return game.SelectedLevelNumber() == Global::SavesManager().CompletedLevelsOf(game.IsEliteMode()) + 1;
}

void LevelController::ClearBattle() {
    if (const Ref<ChooseCardScreenUI> cards = Global::UIController()->GetScreen<ChooseCardScreenUI>())
        cards->Object().Destroy();
    // Dying can remove an enemy from the list, so the list is walked from a copy.
    const std::vector<Ref<Enemy>> enemies = Objects<Enemy>::GetList();
    for (const Ref<Enemy>& enemy : enemies) {
        if (enemy) enemy->DieOnFail();
    }
}

void LevelController::RecordWin(int levelNumber, bool isElite, bool isNextLevel, float heroHealth) {
    // Only a first win in the normal mode announces a new turret, not a replay or an elite win.
    if (isNextLevel && !isElite) LobbyScreenUI::ShowNewTurret = true;
    EventBus::LevelCompleted.Raise(levelNumber);
    Global::SavesManager().SetLastNewTurretUsed(false);
    Global::LevelsManager().AddChangeCompletedLevelData(levelNumber, heroHealth, isElite);
    Global::StagesChestsManager().AddNewStageChestData(levelNumber, isElite);
}

void LevelController::CompleteLevel(bool success, bool isLeave) {
    // The first ending counts. Any later call, such as one for a loss after a win, must not pay or
    // record again.
    if (isCompleted) return;
    isCompleted = true;
    Time::SetScale(1);
    DamageHelper::ShowStats(true);
    ClearBattle();

    const GameController& game = *Global::GameController();
    const int levelNumber = game.SelectedLevelNumber();
    const bool isElite = game.IsEliteMode();
    // Read before the save changes: once AddCompletedLevelOf has counted this win, the same
    // question would give false.
    const bool isNextLevel = IsNextLevel();
    SavesManager& save = Global::SavesManager();

    if (success) {
        const Ref<HeroController> hero = HeroController::Current();
        // The win is recorded with the share of health left, so 30 of 120 is 0.25. Without a hero
        // it counts as full.
        RecordWin(levelNumber, isElite, isNextLevel, hero ? hero->Health() / hero->MaxHealth() : 1);
    } else {
        EventBus::LevelFailed.Raise(levelNumber);
    }

    const Ref<EnemySpawnController> spawner = EnemySpawnController::Current();
    const int total = spawner ? spawner->TotalEnemies() : 0;
    // 30 rewarded kills out of 40 enemies make 0.75. Without a spawner or enemies the progress is
    // 0.
    const float progress = total > 0 ? static_cast<float>(killsCounter) / static_cast<float>(total) : 0;
    Log::Message("[Level Controller] Level progress current: {0}", progress);
    const float corrected = Global::GeneralParameters()->LevelRewardsCurve().Evaluate(progress);
    Log::Message("[Level Controller] Level progress corrected: {0}", corrected);

    // A win pays in full whatever the kill count, and a loss pays by the corrected progress. This
    // must come before CompleteFirstLevel, because GetRewards grants the minimum coins only until
    // that is set.
    std::vector<Reward> rewards = GetRewards(success ? 1 : corrected);
    RewardExtensions::Receive(rewards);

    // Set on a loss as well as on a win, so the minimum is for the first stage ended, not the
    // first one won.
    save.CompleteFirstLevel();
    // Winning a level again does not raise the number of completed levels.
    if (success && isNextLevel) save.AddCompletedLevelOf(isElite);
    // Elite battles and battles that the player left are not counted as plays.
    if (!isElite && !isLeave) save.AddPlay();

    Global::UIController()->HideScreen<GameplayScreenUI>();
    // The rewards have already been received above, so the delayed call only displays them.
    Global::CoroutinesHolder()->InvokeAfterDelay(
        ResultsDelay,
        {this, [this, success, rewards = std::move(rewards)] { ShowResults(success, rewards); }});
}

void LevelController::ShowResults(bool success, std::vector<Reward> rewards) {
    Global::UIController()->ShowScreen<LevelCompletedScreenUI>(
        LevelCompletedScreenUI::Parameters{.Success = success, .Rewards = std::move(rewards)});
}

// Scales the level's defined rewards by the progress, from 0 for nothing to 1 for all, and drops
// those that come to 0.
std::vector<Reward> LevelController::GetRewards(float levelProgress) const {
    const GameController& game = *Global::GameController();
    const DefinedRewards& table =
        Global::LevelsParameters()->GetDefinedRewards(game.SelectedLevelNumber(), game.IsEliteMode());
    const bool isFirstLevel = !Global::SavesManager().IsFirstLevelCompleted();
    std::vector<Reward> kept;
    for (const Reward& defined : table.Rewards) {
        // Works on a clone, because the table belongs to the parameters and must keep its full
        // amounts for later battles.
        Reward reward = defined.Clone();
        // Halves go to the even neighbour.
        reward.Amount = static_cast<int>(std::nearbyint(static_cast<float>(reward.Amount) * levelProgress));
        const bool isCoins = reward.Type == ERewardType::Currency && reward.Currency == ECurrencyType::Soft;
        // 200 coins at a progress of 0.25 come to 50 and are raised to 100. This is tested before
        // the check for 0, so a new player gets the coins even with no progress, provided the
        // table has a coin reward.
        if (isFirstLevel && isCoins && reward.Amount < FirstStageCoins) {
            reward.Amount = FirstStageCoins;
        } else if (reward.Amount == 0) {
            // An amount of 1 at half progress is 0.5, which rounds to 0 and is left out, while 3
            // gives 1.5 and is kept as 2.
            continue;
        }
        kept.push_back(reward);
    }
    return RewardExtensions::ConvertRewards(kept);
}

}  // namespace Kelvarn::inline Levels
