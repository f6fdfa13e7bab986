#include "GameAssets/Scripts/UI/HUD/StageHealthBarHUD.h"

#include <cmath>
#include <limits>

#include "GameAssets/Scripts/Common/Extensions.h"

namespace Kelvarn::inline UI {

namespace {

constexpr float BannerPopSeconds = 0.5f;
constexpr float BannerShownSeconds = 5;

// Whether a remainder is zero but for rounding.
bool IsAboutZero(float value) {
    return std::abs(value) < std::max(1e-6f * std::abs(value), std::numeric_limits<float>::min() * 8);
}

}  // namespace

const ComponentRegistration<StageHealthBarHUD> registration;

void StageHealthBarHUD::Describe(Fields& fields) {
    fields("titleText", titleText);
    fields("slider1", slider1);
    fields("slider2", slider2);
    fields("stageText", stageText);
    fields("bossIncomingPanel", bossIncomingPanel);
}

void StageHealthBarHUD::OnCreate() {
    slider1->SetValue(1);
    slider2->SetValue(1);
    bossIncomingPanel->Object().SetActive(false);
}

void StageHealthBarHUD::SetName(const std::string& name) {
    titleText->SetText(name);
    bossIncomingPanel->Object().SetActive(true);
    // The way out is set up first: it keeps the banner's scale for the next boss, which the way in would
    // have made 0 by then.
    ScaleDisappear(*bossIncomingPanel, BannerPopSeconds, true, {this, &StageHealthBarHUD::HideBanner},
                   BannerShownSeconds);
    ScaleAppear(*bossIncomingPanel, BannerPopSeconds);
}

void StageHealthBarHUD::SetValue(float current, float max) {
    const float segment = max / Segments;
    const int stage = std::max(static_cast<int>(std::ceil(current / segment)), 1);
    float fraction = std::fmod(current, segment) / segment;
    // Full health shows a full top bar; the other boundaries show an empty one over a full one.
    if (stage == Segments && IsAboutZero(fraction)) fraction = 1;

    stageText->SetText(Format("x{0}", stage));
    if (stage != lastStage) {
        isSlider1OnTop = !isSlider1OnTop;
        (isSlider1OnTop ? slider1 : slider2)->Object().MoveToLastSibling();
        lastStage = stage;
    }
    Slider& top = isSlider1OnTop ? *slider1 : *slider2;
    Slider& below = isSlider1OnTop ? *slider2 : *slider1;
    top.SetValue(fraction);
    below.SetValue(stage > 1 ? 1 : 0);
}

}  // namespace Kelvarn::inline UI
