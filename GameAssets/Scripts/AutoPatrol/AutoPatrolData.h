#pragma once

#include "GameAssets/Scripts/Saves/SavedRecord.h"

namespace Kelvarn::inline AutoPatrol {

struct AutoPatrolData {
    struct AutoPatrolRewardData {
        void Describe(Fields& fields);
        [[nodiscard]] AutoPatrolRewardData Add(const AutoPatrolRewardData& other) const;

        int SoftCurrency = 0;
        int RandomTurretBlueprints = 0;
        int HeroPoints = 0;
    };

    void Describe(Fields& fields);

    const AutoPatrolRewardData& GetAlreadyPatrolledRewards() const { return AutoPatrolledRewards; }

    /// Books whole hours and what they paid. An hour that has begun carries over.
    void AddPatrolData(const AutoPatrolRewardData& total, int newFullHours);

    /// Starts anew from now. An hour that has begun is lost.
    void ClearAutoPatrolledRewards();
    void OnCollectPatrolledRewards() { ClearAutoPatrolledRewards(); }

    std::int64_t LastPatrolTimestamp = 0;  // Up to when hours have been counted; 0 before the first run.
    int PatrolledHours = 0;
    AutoPatrolRewardData AutoPatrolledRewards;

    // Quick patrols that are left, for energy and for a video, and when their 24 hours began.
    int QuickPatrolEnergyUsesLeft = 3;
    int QuickPatrolUsesLeft = 5;
    std::int64_t LastQuickPatrolResetTimestamp = 0;
};

}  // namespace Kelvarn::inline AutoPatrol
