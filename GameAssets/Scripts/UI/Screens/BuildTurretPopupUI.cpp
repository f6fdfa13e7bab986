/*
 * Pulses the background from showing until hiding, between scale 1 and 1.1, one second for a full
 * swing.
 */
#include "GameAssets/Scripts/UI/Screens/BuildTurretPopupUI.h"

namespace Kelvarn::inline UI::inline Screens {

namespace {

constexpr float PulseScale = 1.1f;
constexpr float PulseSeconds = 0.5f;  // Each way.

}  // namespace

const ComponentRegistration<BuildTurretPopupUI> registration;

void BuildTurretPopupUI::Describe(Fields& fields) {
    PopupUI::Describe(fields);
    fields("_background", _background);
}

void BuildTurretPopupUI::Show(const AnyScreenParameters& newParameters) {
    PopupUI::Show(newParameters);
    parameters = newParameters.As<Parameters>();
    StopPulse();
    // On game time, like the battle behind it.
    Tweens::Scale(*_background, Vec3(PulseScale), PulseSeconds).SetLoops(Endless, Loop::Yoyo);
}

void BuildTurretPopupUI::Hide(Callback<> onHidden) {
    StopPulse();
    PopupUI::Hide(std::move(onHidden));
}

// Killing the tween can leave the scale wherever the swing had it, such as 1.06, so it is set back
// to 1 for the next pulse to start from.
void BuildTurretPopupUI::StopPulse() {
    Tweens::Kill(*_background);
    _background->SetLocalScale(Vec3(1));
}

}  // namespace Kelvarn::inline UI::inline Screens
