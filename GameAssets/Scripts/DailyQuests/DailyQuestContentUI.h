#pragma once

#include "Engine/UI/Slider.h"
#include "GameAssets/Scripts/DailyQuests/DailyQuestTracker.h"
#include "GameAssets/Scripts/UI/Buttons/ButtonUI.h"

namespace Kelvarn::inline DailyQuests {

/// One row of the daily quests: the quest's reward, what it asks, how far it has come, and the button that
/// takes the reward once it is earned. A claimed quest shows its claimed look in place of the button.
class DailyQuestContentUI final : public Component {
public:
    void Describe(Fields& fields) override;

    /// None once the list that it belongs to is gone.
    Ref<DailyQuestTracker> QuestTracker() const { return questTracker; }

    void SetQuest(const DailyQuestConfig& quest);
    void SetReward(const Reward& reward);
    void UpdateProgress();
    void SetActiveClaimButton(bool value);

private:
    void OnClaimClicked();

    Ref<SceneObject> rewardRoot;
    Ref<Label> descriptionText;
    Ref<Slider> progressBar;
    Ref<Label> progressText;
    std::string progressTextFormat;  // With the progress and the target.
    Ref<SceneObject> claimButtonPivot;
    Ref<ButtonUI> claimButton;
    Ref<SceneObject> completedStateObject;

    Ref<DailyQuestTracker> questTracker;
};

}  // namespace Kelvarn::inline DailyQuests
