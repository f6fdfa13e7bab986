#pragma once

#include "GameAssets/Scripts/Common/ParametersAsset.h"

namespace Kelvarn::inline AutoPatrol {

/// Its tables have a row for each count of stages won. A count past the end keeps the last row, and 0 pays
/// nothing.
class AutoPatrolParameters final : public ParametersAsset<AutoPatrolParameters> {
public:
    struct AutoPatrolModeLevelPerHourReward {
        void Describe(Fields& fields);

        int SoftRatePerHour = 0;
        int RandomTurretPerHour = 0;
        int HeroPointPercentPerHour = 0;  // The chance that an hour pays one.
    };

    struct AutoPatrolLevelPerHourReward {
        void Describe(Fields& fields);

        int LevelNumber = 0;
        AutoPatrolModeLevelPerHourReward NormalHourReward;
        AutoPatrolModeLevelPerHourReward EliteHourReward;
    };

    struct QuickPatrolModeLevelPerHourReward {
        void Describe(Fields& fields);
        QuickPatrolModeLevelPerHourReward Clone() const { return *this; }
        [[nodiscard]] QuickPatrolModeLevelPerHourReward Add(
            const QuickPatrolModeLevelPerHourReward& other) const;

        int Experience = 0;
        int Soft = 0;
        int RandomTurret = 0;
        int RandomInventoryItemBluePrint = 0;
        int HeroPointsNumber = 0;
        int RandomInventoryItem = 0;
        int RandomChip = 0;
    };

    struct QuickPatrolLevelRewardVariants {
        void Describe(Fields& fields);

        int LevelNumber = 0;
        QuickPatrolModeLevelPerHourReward LevelRewards_Normal;
        QuickPatrolModeLevelPerHourReward LevelRewards_Elite;
    };

    void Describe(Fields& fields) override;

    AutoPatrolLevelPerHourReward GetAutoPatrolRewardPerHour(int levelNumber) const;

    /// The sum of both modes' bundles.
    QuickPatrolModeLevelPerHourReward GetQuickPatrolReward(int normalLevelNumber, int eliteLevelNumber) const;

    int MinCompletedLevel = 1;
    float MaxHours = 8;

    // A quick patrol's price, and how many there are in 24 hours: for energy alone, and with a video.
    int EnergyPrice = 5;
    int MaxQuickPatrolEnergyUsesLimit = 3;
    int MaxQuickPatrolUsesPerDay = 5;

    std::vector<AutoPatrolLevelPerHourReward> RewardPerHourPerLevel;
    std::vector<QuickPatrolLevelRewardVariants> QuickPatrolRewardsByLevel;

private:
    static const AutoPatrolLevelPerHourReward baseAutoPatrolRewardPerHour;
};

}  // namespace Kelvarn::inline AutoPatrol
