/*
 * Turns passing time into rewards, and hands out quick patrols from two allowances.
 * UpdatePatrolledRewards books whole hours and what they pay into the saved data;
 * CollectPatrolReward grants what is booked and starts the count anew. A quick patrol takes two
 * steps: a TryUse method tells whether it may start, and CollectQuickPatrolReward grants its
 * bundle. Initialize must run first, since other methods work through the pointers it sets.
 */
#include "GameAssets/Scripts/AutoPatrol/AutoPatrolManager.h"

#include "GameAssets/Scripts/Energy/EnergyManager.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Rewards/RewardExtensions.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"
#include "GameAssets/Scripts/TimeManager.h"

namespace Kelvarn::inline AutoPatrol {

void AutoPatrolManager::Initialize() {
    parameters = Global::AutoPatrolParameters();
    // Points into the record that SavesManager holds, not at a copy, and must be set before the
    // two calls below, which use it.
    data = &Global::SavesManager().AutoPatrolData();
    UpdatePatrolledRewards();
    RefreshQuickPatrolUsesIfNeeded();
}

bool AutoPatrolManager::CheckIsAutoPatrolCanBeUsed() const {
    return Global::SavesManager().CompletedLevels() >= parameters->MinCompletedLevel;
}

void AutoPatrolManager::UpdatePatrolledRewards() {
    if (data->LastPatrolTimestamp == 0) {
        // On the first run the stamp is put back by the whole limit, so a new player has a full
        // patrol due: with a limit of 24 hours it lies 24 hours ago. Nothing is booked yet; the
        // next call does that.
        data->LastPatrolTimestamp =
            TimeManager::CurrentTime() - static_cast<int>(GetMaxHours()) * TimeUtils::SecondsPerHour;
        return SaveProgress();
    }

    // With a limit of 24, 20 hours booked and 6.5 gone since, room is 4 and so 4 hours are booked.
    // At the limit room is 0, and nothing more is booked until the reward is collected. A negative
    // saved count is taken as 0, for it would widen the room.
    const float room = GetMaxHours() - static_cast<float>(std::max(data->PatrolledHours, 0));
    const float due = std::min(HoursSinceCounted(), room);
    if (due < 1) return;

    // Cuts 2.9 down to 2; the rest stays due, as the stamp moves only by the hours booked.
    const int hours = static_cast<int>(due);
    Log::Message("[AutoPatrol] Добавляем новые {0} ч. | накоплено: {1} / макс: {2}", hours,
                 data->PatrolledHours, GetMaxHours());
    // The flag is given twice: first to choose whose completed levels set the hourly reward, then
    // to choose which of its two sets of rates is read.
    const RewardData normal = GetMultipliedHourReward(GetCurrentAutoPatrolRewardPerHour(false), hours, false);
    const RewardData elite = GetMultipliedHourReward(GetCurrentAutoPatrolRewardPerHour(true), hours, true);
    AddAutoPatrolData(normal.Add(elite), hours);
}

float AutoPatrolManager::GetCurrentPatrolHours() const {
    // Counts the hour that has begun as well, and books nothing: 3 hours booked and 1.25 gone
    // since give 4.25.
    return std::min(HoursSinceCounted() + static_cast<float>(data->PatrolledHours), GetMaxHours());
}

std::vector<Reward> AutoPatrolManager::GetCurrentRealPatrolledRewards() const {
    const RewardData waiting = GetAlreadyPatrolledRewards();
    return {{.Currency = ECurrencyType::Soft, .Amount = waiting.SoftCurrency},
            {.Type = ERewardType::RandomTurretBlueprint, .Amount = waiting.RandomTurretBlueprints},
            {.Currency = ECurrencyType::HeroPoints, .Amount = waiting.HeroPoints}};
}

std::vector<Reward> AutoPatrolManager::CollectPatrolReward() {
    // Books the hours that were completed since the last update, which the clearing below would
    // otherwise lose.
    UpdatePatrolledRewards();
    std::vector<Reward> granted = ConvertAndReceive(GetCurrentRealPatrolledRewards());
    Log::Message("[AutoPatrol] Collected {0}h: {1} rewards", data->PatrolledHours, granted.size());
    // Comes after the grant and the log, which still read the amounts and hours that this resets,
    // and before the event, so that listeners find the patrol already started anew.
    data->OnCollectPatrolledRewards();
    OnAutoPatrolCollect.Raise();
    return granted;
}

AutoPatrolManager::HourReward AutoPatrolManager::GetCurrentAutoPatrolRewardPerHour(bool isElite) const {
    return GetAutoPatrolRewardPerHour(Global::SavesManager().CompletedLevelsOf(isElite));
}

AutoPatrolManager::RewardData AutoPatrolManager::GetMultipliedHourReward(const HourReward& hourReward,
                                                                         int hours, bool isElite) const {
    const auto& rates = isElite ? hourReward.EliteHourReward : hourReward.NormalHourReward;
    RewardData total{.SoftCurrency = rates.SoftRatePerHour * hours,
                     .RandomTurretBlueprints = rates.RandomTurretPerHour * hours};
    for (int hour = 0; hour < hours; ++hour) {
        // Hero points are drawn hour by hour, not multiplied: at 25 percent, 8 hours make 8 draws
        // against 0.25 and give from 0 to 8 points.
        if (Random.Value() < static_cast<float>(rates.HeroPointPercentPerHour) / 100) ++total.HeroPoints;
    }
    return total;
}

int AutoPatrolManager::GetQuickPatrolUsesLeft() {
    // Reading the count may change and save it, when a new day's allowance is due.
    RefreshQuickPatrolUsesIfNeeded();
    return data->QuickPatrolUsesLeft;
}

int AutoPatrolManager::GetQuickPatrolEnergyUsesLeft() {
    RefreshQuickPatrolUsesIfNeeded();
    return data->QuickPatrolEnergyUsesLeft;
}

bool AutoPatrolManager::TryUseQuickPatrolWithEnergy() {
    if (GetQuickPatrolEnergyUsesLeft() <= 0) return false;
    EnergyManager& energy = Global::EnergyManager();
    // Asked only once a use is known to be left, so no energy is spent in vain. The use is taken
    // off only after the energy has been paid.
    if (!energy.Spend(parameters->EnergyPrice)) {
        energy.ShowEnergyPopup();
        return false;
    }
    --data->QuickPatrolEnergyUsesLeft;
    SaveProgress();
    return true;
}

// Takes neither energy nor a use itself; the use is taken off when CollectQuickPatrolReward is
// called with isRewarded.
bool AutoPatrolManager::TryUseQuickPatrolWithRewardAndEnergy() {
    if (!CanUseQuickPatrol()) return false;
    EnergyManager& energy = Global::EnergyManager();
    if (energy.IsEnoughEnergy(parameters->EnergyPrice)) return true;
    energy.ShowEnergyPopup();
    return false;
}

std::vector<Reward> AutoPatrolManager::CollectQuickPatrolReward(bool isRewarded) {
    const int normal = Global::SavesManager().CompletedLevels();
    const int elite = Global::SavesManager().CompletedEliteLevels();
    const auto bundle = parameters->GetQuickPatrolReward(normal, elite);
    std::vector<Reward> rewards = {
        {.Currency = ECurrencyType::Soft, .Amount = bundle.Soft},
        {.Type = ERewardType::RandomTurretBlueprint, .Amount = bundle.RandomTurret},
        {.Type = ERewardType::RandomInventoryBlueprint, .Amount = bundle.RandomInventoryItemBluePrint},
        {.Currency = ECurrencyType::HeroPoints, .Amount = bundle.HeroPointsNumber},
        {.Type = ERewardType::Experience, .Amount = bundle.Experience},
        {.Type = ERewardType::RandomInventoryItem, .Amount = bundle.RandomInventoryItem},
        {.Type = ERewardType::RandomChip, .Amount = bundle.RandomChip},
    };
    // A bundle may leave some kinds at 0, and those are dropped before anything is granted or
    // counted in the log.
    std::erase_if(rewards, [](const Reward& reward) { return reward.Amount <= 0; });

    std::vector<Reward> granted = ConvertAndReceive(rewards);
    Log::Message("[AutoPatrol] Quick Patrol for Normal:{0} Elite:{1} → Rewards count: {2}", normal, elite,
                 rewards.size());
    // A patrol started by TryUseQuickPatrolWithEnergy has already been taken off its own
    // allowance, so only the rewarded kind is counted here.
    if (isRewarded) OnQuickPatrolCollected();
    return granted;
}

void AutoPatrolManager::OnQuickPatrolCollected() {
    AddSaturating(data->QuickPatrolUsesLeft, -1);
    SaveProgress();
}

float AutoPatrolManager::HoursSinceCounted() const {
    // The cast comes before the division, so parts of an hour count: 5400 seconds give 1.5.
    return static_cast<float>(TimeManager::SecondsSince(data->LastPatrolTimestamp)) /
           TimeUtils::SecondsPerHour;
}

void AutoPatrolManager::RefreshQuickPatrolUsesIfNeeded() {
    // A day here is 24 hours from the last reset, not a calendar day. The next one begins at the
    // first call after that, and uses left over are replaced, not added to.
    if (TimeManager::SecondsSince(data->LastQuickPatrolResetTimestamp) < TimeUtils::SecondsPerDay) return;
    data->QuickPatrolEnergyUsesLeft = parameters->MaxQuickPatrolEnergyUsesLimit;
    data->QuickPatrolUsesLeft = parameters->MaxQuickPatrolUsesPerDay;
    data->LastQuickPatrolResetTimestamp = TimeManager::CurrentTime();
    SaveProgress();
}

}  // namespace Kelvarn::inline AutoPatrol
