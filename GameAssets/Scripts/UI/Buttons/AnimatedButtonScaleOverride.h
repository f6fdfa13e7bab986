#pragma once

#include "GameAssets/Scripts/UI/Buttons/AnimatedButtonUI.h"

namespace Kelvarn::inline UI {

/// Gives one button another pressed scale, as a wide one needs.
class AnimatedButtonScaleOverride final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override { button->OverrideScale(scale); }

    Ref<AnimatedButtonUI> button;
    float scale = AnimatedButtonUI::ScaleMultiplier;
};

}  // namespace Kelvarn::inline UI
