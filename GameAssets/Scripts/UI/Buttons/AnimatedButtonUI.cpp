/*
 * Adds a short scale tween to the press and release of a button, on top of the base class's state
 * handling.
 */
#include "GameAssets/Scripts/UI/Buttons/AnimatedButtonUI.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<AnimatedButtonUI> registration;

void AnimatedButtonUI::OnPress() {
    ButtonUI::OnPress();
    Animate(1, scaleMultiplier);
}

void AnimatedButtonUI::OnUnpress() {
    ButtonUI::OnUnpress();
    Animate(scaleMultiplier, 1);
}

void AnimatedButtonUI::Animate(float from, float to) {
    // Jumps to the starting scale, wherever an earlier tween had got to.
    GetTransform().SetLocalScale(Vec3(from));
    Tweens::Scale(GetTransform(), Vec3(to), ScaleDuration).SetEase(Ease::Linear).UseRealTime();
}

}  // namespace Kelvarn::inline UI
