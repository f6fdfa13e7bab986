#pragma once

#include "GameAssets/Scripts/Debug/DebugToggleButton.h"
#include "GameAssets/Scripts/UI/Buttons/ButtonUI.h"

namespace Kelvarn::inline Debugging {

/// The testers' panel: adds coins and gems, steps the won-stage counters of both modes, opens every game
/// speed and moves the clock. The game stands still while it is shown. Its object is inactive while hidden.
class DebugMenu final : public Component {
public:
    /// None unless cheats are switched on.
    static Ref<DebugMenu> Instance() { return instance; }

    void Describe(Fields& fields) override;

    /// Whether the speed button offers all of its speeds.
    bool IsSpeedToggleActive() const { return isSpeedToggleActive; }

    void Init() { instance = this; }
    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }

private:
    static constexpr int SoftCurrencyGift = 5000;
    static constexpr int HardCurrencyGift = 200;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void StepLevels(bool isElite, int step);
    void RedrawLevels();
    static void RedrawLevel(bool isElite, Label& number, Label& name);

    static inline Ref<DebugMenu> instance;

    Ref<ButtonUI> closeButton;
    Ref<ButtonUI> addSoftButton;
    Ref<ButtonUI> addHardButton;
    Ref<ButtonUI> levelLeftButton;
    Ref<ButtonUI> levelRightButton;
    Ref<Label> levelNumberText;
    Ref<Label> levelNameText;
    Ref<ButtonUI> eliteLevelLeftButton;
    Ref<ButtonUI> eliteLevelRightButton;
    Ref<Label> eliteLevelNumberText;
    Ref<Label> eliteLevelNameText;
    Ref<DebugToggleButton> speedToggle;

    int currentCompletedLevels = 0;
    int currentEliteCompletedLevels = 0;
    float cachedTimescale = 1;
    bool isSpeedToggleActive = false;
    bool isShown = false;
};

}  // namespace Kelvarn::inline Debugging
