#pragma once

#include "Engine/UI/ScrollView.h"
#include "GameAssets/Scripts/Ads/RewardedButton.h"
#include "GameAssets/Scripts/DailyQuests/DailyQuestContentUI.h"
#include "GameAssets/Scripts/UI/PopupUI.h"
#include "GameAssets/Scripts/UpdateSystem/IUpdatable.h"

namespace Kelvarn::inline UI::inline Screens {

/// Today's quests, one row each: those with a reward to take first, the claimed ones last. It counts down to
/// the next list, and once every reward of the day has been taken it offers one new list for a video.
class DailyQuestsPopup final : public PopupUI, public IUpdatable {
public:
    struct Parameters : ScreenParameters {
        bool IsHaveClaimButton = false;
    };

    void Describe(Fields& fields) override;
    void Show(const AnyScreenParameters& parameters = {}) override;
    void Hide(Callback<> onHidden = {}) override;
    void UpdateObject(UpdateLayer updateLayer, float deltaTime) override;

protected:
    void OnCreate() override;
    void OnScreenShown() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void FillList();
    void SortList();
    void UpdateTimer();
    void UpdateResetButton();
    void OnResetRewarded();
    void OnRewardClaimed();

    Template<DailyQuestContentUI> dailyQuestUIPrefab;
    Ref<ScrollView> scrollView;
    Ref<Label> timerText;
    std::vector<Ref<SceneObject>> timerObjects;  // The rest of the countdown, which stays as it is.
    Ref<RewardedButton> resetButton;
    Ref<SceneObject> emptyStateObject;  // Stands in for an empty list.

    Parameters parameters;
    std::vector<Ref<DailyQuestContentUI>> dailyQuestContents;
};

}  // namespace Kelvarn::inline UI::inline Screens
