/*
 * Shows one enemy kind in a cell, or an empty look, and opens a bubble with its description on a
 * click. ShowHint and HideHint share hintTween, and each finishes the running animation before
 * starting its own. The first showing moves the bubble out of the cell and under the screen, where
 * it stays.
 */
#include "GameAssets/Scripts/Enemies/EnemyContentUI.h"

#include "Engine/Input/Input.h"
#include "Engine/UI/Canvas.h"
#include "GameAssets/Scripts/Common/Extensions.h"
#include "GameAssets/Scripts/UI/ScreenUI.h"

namespace Kelvarn::inline Enemies {

namespace {

constexpr float HintPopSeconds = 0.25f;

}  // namespace

const ComponentRegistration<EnemyContentUI> registration;

void EnemyContentUI::Describe(Fields& fields) {
    fields("button", button);
    fields("icon", icon);
    fields("titleText", titleText);
    fields("hint", hint);
    fields("hintText", hintText);
    fields("normalState", normalState);
    fields("inactiveState", inactiveState);
}

void EnemyContentUI::OnCreate() {
    button->Clicked.Add(this, &EnemyContentUI::ShowHint);
    HideHint();
}

void EnemyContentUI::SetEnemy(Ref<const EnemyConfig> enemy) {
    normalState->SetActive(static_cast<bool>(enemy));
    inactiveState->SetActive(!enemy);
    button->SetInteractable(static_cast<bool>(enemy));
    // The old icon and texts are left in place.
    if (!enemy) return;
    icon->SetSprite(enemy->Icon());
    titleText->SetText(enemy->Title());
    hintText->SetText(enemy->Description());
}

void EnemyContentUI::OnFrame() {
    // The press that opened the bubble must not close it in the same frame.
    if (Input::WasPointerPressed() && Time::FrameNumber() != hintShownFrame) HideHint();
}

void EnemyContentUI::ShowHint() {
    // Finishing a hide may run OnHintHidden, which switches the bubble off, so this has to come
    // before it is switched on below.
    std::exchange(hintTween, {}).Complete();
    if (!isDetached) DetachHint();
    hint->Object().SetActive(true);
    hintShownFrame = Time::FrameNumber();
    // The popups that hold these cells stop the game.
    hintTween = ScaleAppear(*hint, HintPopSeconds, {this, &EnemyContentUI::OnHintShown}).UseRealTime();
}

void EnemyContentUI::HideHint() {
    std::exchange(hintTween, {}).Complete();
    hintTween =
        ScaleDisappear(*hint, HintPopSeconds, true, {this, &EnemyContentUI::OnHintHidden}).UseRealTime();
}

void EnemyContentUI::OnHintHidden() {
    hintTween = {};
    hint->Object().SetActive(false);
}

void EnemyContentUI::DetachHint() {
    // Set before the checks, so a bubble that cannot be moved stays in its cell and is not tried
    // again.
    isDetached = true;
    const Ref<ScreenUI> screen = Object().FindInParents<ScreenUI>();
    const Ref<Rect> rect = hint->Object().Find<Rect>();
    const Ref<Rect> screenRect = screen ? screen->Object().Find<Rect>() : nullptr;
    if (!rect || !screenRect) return;

    // Layout places the bubble by its anchors, so it is anchored to the area that it covers now, less the
    // offset of its own position.
    hint->Object().SetActive(true);
    // The bubble may only just have become active, so layout is brought up to date before its area
    // is read.
    Canvas::UpdateLayout();
    const Area area = rect->AreaIn(screen->GetTransform());
    const Area whole = screenRect->LocalArea();
    const Vec2 offset(hint->LocalPosition());
    hint->Object().SetParent(screen->Object(), Keep::Local);
    rect->SetMargins({});
    // Anchors are fractions of the screen's area. With the screen spanning -500 to 500, the bubble
    // 100 to 300 and an offset of 20, they become 0.58 and 0.78; the kept local position then adds
    // the 20 back.
    rect->SetAnchorArea(
        {(area.min - offset - whole.min) / whole.Size(), (area.max - offset - whole.min) / whole.Size()});
}

}  // namespace Kelvarn::inline Enemies
