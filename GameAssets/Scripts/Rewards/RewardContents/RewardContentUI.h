#pragma once

#include "GameAssets/Scripts/Rewards/Reward.h"

namespace Kelvarn::inline Rewards {

/// Base of the cells that show one reward in a list.
class RewardContentUI : public Component {
public:
    void Describe(Fields& fields) override { fields("doubleState", doubleState, Optional); }

    /// Adds a cell for each reward to a list, in order: under the list's content object, and to the list's
    /// own cells. A reward that the rewards configuration has no cell for is left out, with an error.
    static void AddCells(const std::vector<Reward>& rewards, SceneObject& content,
                         std::vector<Ref<RewardContentUI>>& cells);

    virtual void SetReward(const Reward& reward) = 0;

    /// Marks the reward as granted twice, after a video.
    void SetDoubleState();

protected:
    void OnCreate() override;

    /// Shows the background at that index, such as a rarity's, and hides the others.
    static void ShowOnly(const std::vector<Ref<SceneObject>>& backgrounds, int index);

private:
    Ref<SceneObject> doubleState;
};

}  // namespace Kelvarn::inline Rewards
