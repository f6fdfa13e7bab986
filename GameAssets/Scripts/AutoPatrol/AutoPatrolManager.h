#pragma once

#include "GameAssets/Scripts/AutoPatrol/AutoPatrolData.h"
#include "GameAssets/Scripts/AutoPatrol/AutoPatrolParameters.h"
#include "GameAssets/Scripts/Common/Singleton.h"
#include "GameAssets/Scripts/Rewards/Reward.h"

namespace Kelvarn::inline AutoPatrol {

/// The idle reward, which gathers by whole hours up to a maximum, and the quick patrol, which pays at once.
class AutoPatrolManager final : public Singleton<AutoPatrolManager> {
public:
    using HourReward = AutoPatrolParameters::AutoPatrolLevelPerHourReward;
    using RewardData = AutoPatrolData::AutoPatrolRewardData;

    void Initialize();

    bool CheckIsAutoPatrolCanBeUsed() const;
    float GetMaxHours() const { return parameters->MaxHours; }

    /// Books the whole hours that have passed. A new player's first patrol is a full one.
    void UpdatePatrolledRewards();

    /// With the hour that has begun.
    float GetCurrentPatrolHours() const;

    RewardData GetAlreadyPatrolledRewards() const { return data->GetAlreadyPatrolledRewards(); }
    std::vector<Reward> GetCurrentRealPatrolledRewards() const;

    /// Returns what was granted.
    std::vector<Reward> CollectPatrolReward();

    HourReward GetAutoPatrolRewardPerHour(int levelNumber) const {
        return parameters->GetAutoPatrolRewardPerHour(levelNumber);
    }
    HourReward GetCurrentAutoPatrolRewardPerHour(bool isElite) const;

    /// Draws for the hero points.
    RewardData GetMultipliedHourReward(const HourReward& hourReward, int hours, bool isElite) const;
    void AddAutoPatrolData(const RewardData& total, int newFullHours) {
        data->AddPatrolData(total, newFullHours);
    }

    float GetEnergyPrice() const { return static_cast<float>(parameters->EnergyPrice); }
    int GetQuickPatrolUsesLeft();
    int GetQuickPatrolEnergyUsesLeft();
    bool CanUseQuickPatrol() { return GetQuickPatrolUsesLeft() > 0; }

    /// Takes the energy and one use; the caller then collects. Too little energy opens the energy popup.
    bool TryUseQuickPatrolWithEnergy();

    /// Only asks, and opens the energy popup when there is too little. Energy and use are taken when the
    /// video has paid.
    bool TryUseQuickPatrolWithRewardAndEnergy();

    /// Returns what was granted. `isRewarded` also takes one video use.
    std::vector<Reward> CollectQuickPatrolReward(bool isRewarded);
    void OnQuickPatrolCollected();

    Event<> OnAutoPatrolCollect;

private:
    float HoursSinceCounted() const;
    void RefreshQuickPatrolUsesIfNeeded();

    Ref<const AutoPatrolParameters> parameters;
    AutoPatrolData* data = nullptr;
};

}  // namespace Kelvarn::inline AutoPatrol
