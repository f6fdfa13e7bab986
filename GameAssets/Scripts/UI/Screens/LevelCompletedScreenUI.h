#pragma once

#include "GameAssets/Scripts/Ads/RewardedButton.h"
#include "GameAssets/Scripts/Rewards/RewardContents/RewardContentUI.h"
#include "GameAssets/Scripts/UI/Buttons/ButtonUI.h"
#include "GameAssets/Scripts/UI/ScreenUI.h"

namespace Kelvarn::inline UI::inline Screens {

/// The results of a stage, won or lost: the rewards already granted, and a video that grants them again.
class LevelCompletedScreenUI final : public ScreenUI {
public:
    struct Parameters : ScreenParameters {
        bool Success = false;
        std::vector<Reward> Rewards;  // Granted already.
    };

    void Describe(Fields& fields) override;
    void Show(const AnyScreenParameters& parameters) override;

private:
    void OnCreate() override;
    void OnRewarded();
    void OnContinue();

    Ref<SceneObject> winState;
    Ref<SceneObject> defeatState;
    Ref<ButtonUI> continueButton;
    Ref<Rect> rewardsGroup;
    Ref<RewardedButton> rewardedButton;
    Ref<SceneObject> rewardsPanel;  // Whatever frames the cells; hidden when a stage pays nothing.

    Parameters parameters;
    std::vector<Ref<RewardContentUI>> spawnedRewards;
};

}  // namespace Kelvarn::inline UI::inline Screens
