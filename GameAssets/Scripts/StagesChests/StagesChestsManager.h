#pragma once

#include "GameAssets/Scripts/Common/Singleton.h"
#include "GameAssets/Scripts/StagesChests/StagesChestsParameters.h"

namespace Kelvarn::inline StagesChests {

/// The three chests of every stage that has been won, in each mode.
class StagesChestsManager final : public Singleton<StagesChestsManager> {
public:
    void Initialize();

    /// For every win.
    void AddNewStageChestData(int stageNumber, bool isElite);

    /// Only marks it; the caller grants its rewards.
    void OpenChest(int stageNumber, StagesChestsData::ChestType chestType, bool isElite);

    std::vector<Reward> GetChestReward(int stageNumber, StagesChestsData::ChestType chestType,
                                       bool isElite) const {
        return parameters->GetChestReward(stageNumber, chestType, isElite);
    }

    /// What is in the chests.
    const std::vector<StagesChestsParameters::StageChestsData>& GetAllStageChestsDatas(bool isElite) const {
        return isElite ? parameters->EliteStageChests() : parameters->NormalStageChests();
    }

    /// Which of them have been opened.
    const std::vector<StagesChestsData::StageChestsData>& GetStageChestsDatas(bool isElite) const {
        return data->GetStageChestsDatas(isElite);
    }
    StagesChestsData::StageChestsData GetStageChestsData(int stageNumber, bool isElite) {
        return data->GetStageChestsData(stageNumber, isElite);
    }

    bool IsAnyChestAvailableToOpen(bool isElite) const { return data->IsAnyChestAvailableToOpen(isElite); }

    Event<> OnChestsDataChange;

private:
    Ref<const StagesChestsParameters> parameters;
    StagesChestsData* data = nullptr;
};

}  // namespace Kelvarn::inline StagesChests
