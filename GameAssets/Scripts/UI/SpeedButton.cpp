/*
 * Steps through a table of speeds at each press, or shows a short tip while speeding up is still
 * locked. The chosen speed is also kept in a static, from which other code can restore it after a
 * stop.
 */
#include "GameAssets/Scripts/UI/SpeedButton.h"

#include "GameAssets/Scripts/Common/Extensions.h"
#include "GameAssets/Scripts/Debug/DebugMenu.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"

namespace Kelvarn::inline UI {

namespace {

// Players may speed the game up once they have won this many normal stages, and then only to the second
// speed.
constexpr int StagesBeforeSpeedUp = 3;
// This counts entries from the start of timeSpeed, so players switch between 1 and 1.5.
constexpr int PlayerSpeeds = 2;

constexpr float TipPopSeconds = 0.35f;
constexpr float TipShownSeconds = 2;

}  // namespace

const ComponentRegistration<SpeedButton> registration;

void SpeedButton::Describe(Fields& fields) {
    fields("timeText", timeText);
    fields("button", button);
    fields("tip", tip);
}

void SpeedButton::OnCreate() {
    // A new button starts at index 0, whose speed is 1, so the stored speed must match it.
    CurrentTimeScale = 1;
    button->Clicked.Add(this, &SpeedButton::OnClick);
}

void SpeedButton::OnClick() {
    if (Global::SavesManager().CompletedLevels() >= StagesBeforeSpeedUp || IsSpeedToggleActive()) {
        SwitchSpeed();
    } else {
        ShowTip();
    }
}

bool SpeedButton::IsSpeedToggleActive() {
    const Ref<DebugMenu> debugMenu = DebugMenu::Instance();
    return debugMenu && debugMenu->IsSpeedToggleActive();
}

void SpeedButton::ShowTip() {
    // A press while the tip is still moving restarts it. The killed tween may have left it partly
    // scaled, hence the reset to full size.
    Tweens::Kill(*tip);
    tip->Object().SetActive(true);
    tip->SetLocalScale(Vec3(1));
    // Real time keeps the tip's pace the same at every game speed.
    ScaleAppear(*tip, TipPopSeconds, {this, &SpeedButton::HideTip}).UseRealTime();
}

void SpeedButton::HideTip() {
    ScaleDisappear(*tip, TipPopSeconds, true, {this, [this] { tip->Object().SetActive(false); }},
                   TipShownSeconds)
        .UseRealTime();
}

void SpeedButton::SwitchSpeed() {
    ++timeScaleIndex;
    const int speeds = IsSpeedToggleActive() ? static_cast<int>(timeSpeed.size()) : PlayerSpeeds;
    // Testing for at least the count also covers a shrinking range: at index 4 with the debug
    // toggle just switched off, the next press gives 5, which is past 2, and returns to 0.
    if (timeScaleIndex >= speeds) timeScaleIndex = 0;
    CurrentTimeScale = timeSpeed[static_cast<std::size_t>(timeScaleIndex)];
    timeText->SetText(Format("x{0}", CurrentTimeScale));
    Time::SetScale(CurrentTimeScale);
}

}  // namespace Kelvarn::inline UI
