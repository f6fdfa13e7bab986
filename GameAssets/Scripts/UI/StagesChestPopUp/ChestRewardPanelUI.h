#pragma once

#include "GameAssets/Scripts/Rewards/RewardContents/RewardContentUI.h"
#include "GameAssets/Scripts/UI/Buttons/ButtonUI.h"

namespace Kelvarn::inline UI {

class StagesChestsPopUpUI;

/// The bubble over a chest that lists what is in it. While it is open a clear background covers the popup,
/// and a tap on that closes it; once it has popped in, the bubble itself is lifted above every row.
class ChestRewardPanelUI final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Fills the bubble with these rewards and opens it; the popup closes any other bubble.
    void Show(const std::vector<Reward>& rewards);

    /// Opens or closes it as it is.
    void Show(bool show);

    void ShowHint();
    void HideHint();

private:
    void OnCreate() override;
    void OnHintShown();
    void OnHintHidden();
    StagesChestsPopUpUI& Popup();

    Ref<Rect> backRect;
    Ref<Rect> content;
    Ref<ButtonUI> closePanelBackground;

    std::vector<Ref<RewardContentUI>> cards;
    Ref<StagesChestsPopUpUI> stagesChestsPopUp;
    int objSiblingIndex = -1;
    Ref<SceneObject> initParent;  // Where it stands while it is not lifted.
    Area areaInParent;            // Where it stood there, so that it goes back to its chest.
    Tween hintTween;
};

}  // namespace Kelvarn::inline UI
