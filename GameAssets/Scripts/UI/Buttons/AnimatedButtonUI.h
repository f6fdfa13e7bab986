#pragma once

#include "GameAssets/Scripts/UI/Buttons/ButtonUI.h"

namespace Kelvarn::inline UI {

/// A button that shrinks under the finger, also while the game is paused.
class AnimatedButtonUI : public ButtonUI {
public:
    static constexpr float ScaleMultiplier = 0.9f;
    static constexpr float ScaleDuration = 0.05f;

    void OverrideScale(float scale) { scaleMultiplier = scale; }

protected:
    void OnCreate() override { scaleMultiplier = ScaleMultiplier; }
    void OnPress() override;
    void OnUnpress() override;

private:
    void Animate(float from, float to);

    float scaleMultiplier = ScaleMultiplier;
};

}  // namespace Kelvarn::inline UI
