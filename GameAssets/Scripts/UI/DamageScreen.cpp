/*
 * Makes a canvas group opaque when the bus reports damage to the hero, holds it briefly and fades
 * it out, with a sound. It listens only while enabled.
 */
#include "GameAssets/Scripts/UI/DamageScreen.h"

#include "GameAssets/Scripts/Common/Extensions.h"
#include "GameAssets/Scripts/EventBus.h"

namespace Kelvarn::inline UI {

namespace {

constexpr float FadeDelay = 0.25f;
constexpr float FadeSeconds = 0.75f;

}  // namespace

const ComponentRegistration<DamageScreen> registration;

void DamageScreen::OnEnable() {
    EventBus::HeroDamaged.Add(this, &DamageScreen::OnHeroDamaged);
}

void DamageScreen::OnDisable() {
    EventBus::HeroDamaged.Remove(this);
}

void DamageScreen::OnHeroDamaged() {
    // A fade left from an earlier hit would go on lowering the alpha, so it is dropped first.
    Tweens::Kill(*canvasGroup);
    canvasGroup->SetAlpha(1);
    Tweens::Fade(*canvasGroup, 0, FadeSeconds).SetDelay(FadeDelay);
    hurtSound.Play();
}

}  // namespace Kelvarn::inline UI
