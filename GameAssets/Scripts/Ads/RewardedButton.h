#pragma once

#include "GameAssets/Scripts/Ads/EAdPlacement.h"
#include "GameAssets/Scripts/UI/Buttons/AnimatedButtonUI.h"

namespace Kelvarn::inline UI {

/// A button that offers a video. Its owner grants the reward.
class RewardedButton final : public AnimatedButtonUI {
public:
    void Describe(Fields& fields) override;

    /// Shows whether a video is ready. A click is taken either way.
    void UpdateButtonState();

    EAdPlacement GetPlacement() const { return placement; }
    void OverridePlacement(EAdPlacement value) { placement = value; }

    /// Raised when a video that this button started has paid.
    Event<> Rewarded;

private:
    void OnCreate() override;
    void OnClick() override;
    void OnRewarded();

    EAdPlacement placement{};
    Ref<SceneObject> loadingStateObject;
    Ref<SceneObject> readyStateObject;
    bool manualVideoStart = false;  // It then only reports clicks, and its owner starts the video.
};

}  // namespace Kelvarn::inline UI
