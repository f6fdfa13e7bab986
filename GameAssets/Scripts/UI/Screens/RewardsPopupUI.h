#pragma once

#include "Engine/UI/ScrollView.h"
#include "GameAssets/Scripts/Rewards/RewardContents/RewardContentUI.h"
#include "GameAssets/Scripts/UI/PopupUI.h"

namespace Kelvarn::inline UI::inline Screens {

/// Shows what the player has just been granted, one cell a reward. It grants nothing itself.
class RewardsPopupUI final : public PopupUI {
public:
    struct PopUpParameters : ScreenParameters {
        std::vector<Reward> Rewards;
    };

    void Describe(Fields& fields) override;
    void Show(const AnyScreenParameters& parameters = {}) override;

protected:
    void OnCreate() override;
    void OnScreenShown() override;

private:
    Ref<ButtonUI> closeButton;
    Ref<ScrollView> scrollRect;
    std::optional<PopUpParameters> parameters;
    std::vector<Ref<RewardContentUI>> cards;
};

}  // namespace Kelvarn::inline UI::inline Screens
