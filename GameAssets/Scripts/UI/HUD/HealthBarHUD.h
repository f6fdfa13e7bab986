#pragma once

#include "Engine/UI/Slider.h"
#include "GameAssets/Scripts/Common/Basics.h"

namespace Engine {
class Camera;
}

namespace Kelvarn::inline UI {

/// The small health bar that follows a mini-boss across the screen.
class HealthBarHUD final : public Component {
public:
    void Describe(Fields& fields) override { fields("slider", slider); }

    /// Places the bar over it at once, and late in every frame.
    void SetTarget(Ref<Transform> value);

    /// 0..1.
    void SetValue(float value) { slider->SetValue(value); }

private:
    void OnCreate() override { slider->SetValue(1); }
    void OnLateFrame() override { Follow(); }
    void Follow();

    Ref<Slider> slider;
    Ref<Transform> target;
    Ref<Camera> camera;
};

}  // namespace Kelvarn::inline UI
