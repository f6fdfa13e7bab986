#pragma once

#include "Engine/UI/Slider.h"
#include "GameAssets/Scripts/UI/Buttons/ButtonUI.h"
#include "GameAssets/Scripts/UI/HUD/StageHealthBarHUD.h"
#include "GameAssets/Scripts/UI/ScreenUI.h"

namespace Kelvarn::inline UI::inline Screens {

/// The screen of a running stage: its title, the hero's level, experience and health, the time, the pause
/// button and the boss's bar.
class GameplayScreenUI final : public ScreenUI {
public:
    void Describe(Fields& fields) override;

    Ref<Kelvarn::StageHealthBarHUD> StageHealthBarHUD() const { return stageHealthBarHUD; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void UpdateHealth();
    void OnExperienceChanged(int current, int max, int level);
    void OnPause();
    static void LeaveStage();

    Ref<Slider> slider;
    Ref<Label> levelText;
    std::string levelTextFormat = "Lv.{0}";
    Ref<ButtonUI> pauseButton;
    Ref<Slider> hpBar;
    Ref<Label> hpText;
    Ref<Label> timerText;
    Ref<Kelvarn::StageHealthBarHUD> stageHealthBarHUD;
    Ref<Label> stageText;

    float timer = 0;  // Seconds of game time.
};

}  // namespace Kelvarn::inline UI::inline Screens
