#pragma once

#include "GameAssets/Scripts/UI/Buttons/ButtonUI.h"

namespace Kelvarn::inline UI {

/// Cycles the game's speed. Whatever stops the game for a while goes back to the speed chosen here.
class SpeedButton final : public Component {
public:
    /// The player's chosen speed: 1 whenever a button is created.
    static inline float CurrentTimeScale = 1;

    void Describe(Fields& fields) override;

private:
    static constexpr std::array<float, 6> timeSpeed{1, 1.5f, 2, 3, 5, 10};

    void OnCreate() override;
    void OnClick();
    void ShowTip();
    void HideTip();
    void SwitchSpeed();

    /// Whether the debug panel has opened every speed.
    static bool IsSpeedToggleActive();

    Ref<Label> timeText;
    Ref<ButtonUI> button;
    Ref<Transform> tip;
    int timeScaleIndex = 0;
};

}  // namespace Kelvarn::inline UI
