#pragma once

#include "Engine/UI/Slider.h"
#include "GameAssets/Scripts/Common/Basics.h"

namespace Kelvarn::inline UI {

/// The boss's bar at the top of the battle: its health in ten segments, two bars taking turns as the top one,
/// and a banner that announces the boss.
class StageHealthBarHUD final : public Component {
public:
    static constexpr int Segments = 10;

    void Describe(Fields& fields) override;

    /// Shows the banner with the boss's name for about five seconds.
    void SetName(const std::string& name);
    void SetValue(float current, float max);

private:
    void OnCreate() override;
    void OnDisable() override { Tweens::Complete(*bossIncomingPanel); }
    void HideBanner() { bossIncomingPanel->Object().SetActive(false); }

    Ref<Label> titleText;
    Ref<Slider> slider1;
    Ref<Slider> slider2;
    Ref<Label> stageText;
    Ref<Transform> bossIncomingPanel;

    bool isSlider1OnTop = true;
    int lastStage = -1;
};

}  // namespace Kelvarn::inline UI
