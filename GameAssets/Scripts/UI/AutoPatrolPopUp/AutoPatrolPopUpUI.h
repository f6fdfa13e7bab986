#pragma once

#include "GameAssets/Scripts/Ads/RewardedButton.h"
#include "GameAssets/Scripts/Rewards/RewardContents/RewardContentUI.h"
#include "GameAssets/Scripts/UI/AutoPatrolPopUp/QuickPatrolButton.h"
#include "GameAssets/Scripts/UI/PopupUI.h"

namespace Kelvarn::inline UI {

/// The auto patrol: how long it has run, what it has gathered and what it pays an hour, the claim, and the
/// quick patrol, which pays at once for energy, or for a video and energy once the energy ones are used up.
class AutoPatrolPopUpUI final : public PopupUI {
public:
    struct PopUpParameters : ScreenParameters {};

    void Describe(Fields& fields) override;
    void Show(const AnyScreenParameters& parameters = {}) override;

    void RefreshClaimButton(bool active) { claimButton->SetInteractable(active); }

protected:
    void OnCreate() override;

private:
    void OnFrame() override;

    void UpdatePatrolTime();
    void UpdateQuickPatrolButtons();
    void RebuildCards();

    void OnClaimClicked();
    void OnQuickPatrolWithEnergyClicked();
    void OnQuickPatrolWithVideoClicked();
    void OnQuickPatrolVideoWatched();
    static void ShowRewards(std::vector<Reward> rewards);

    Ref<ButtonUI> claimButton;
    Ref<ButtonUI> quickPatrolEnergyButton;
    Ref<RewardedButton> quickPatrolRewardButton;  // Starts no video itself: this popup does.
    Ref<ButtonUI> ratesButton;
    Ref<QuickPatrolButton> quickPatrolButtonController;
    Ref<Label> normalStageText;
    Ref<Label> eliteStageText;
    Ref<Label> currencyRateOfChangeText;
    Ref<Label> randomRateOfChangeText;
    Ref<Label> patrolTimeText;
    Ref<Label> quickPatrolTimesLeftText;
    Ref<Label> quickPatrolEnergyPriceText;
    Ref<SceneObject> content;

    std::vector<Ref<RewardContentUI>> cards;
    int lastFullHours = -1;  // The whole hours that the cards show; -1 until they are built.
};

}  // namespace Kelvarn::inline UI
