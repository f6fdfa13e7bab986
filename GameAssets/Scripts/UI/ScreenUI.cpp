/*
 * Runs a screen from Show to its destruction. Show and Hide only start an animation; the event at
 * its end brings OnScreenShown or OnScreenHidden, which finishes the step. By default, touches are
 * taken only in between, from the shown event until Hide.
 */
#include "GameAssets/Scripts/UI/ScreenUI.h"

#include "GameAssets/Scripts/EventBus.h"

namespace Kelvarn::inline UI {

void ScreenUI::OnCreate() {
    canvasGroup = Object().Find<CanvasGroup>();
    animator = Object().Find<Animator>();
    SetEnabled(false);
}

void ScreenUI::Show(const AnyScreenParameters&) {
    if (!animator) animator = Object().Find<Animator>();
    animator->Play("Show");
    EventBus::ScreenShow.Raise(*this);
}

void ScreenUI::Hide(Callback<> onHidden) {
    SetEnabled(false);
    // Added before the clip starts, so the event at its end finds the callback.
    Hidden.Add(std::move(onHidden));
    isHiding = true;
    animator->Play("Hide");
    EventBus::ScreenHide.Raise(*this);
}

void ScreenUI::OnScreenShown() {
    SetEnabled(true);
    isShown = true;
    Shown.Raise();
    EventBus::ScreenShown.Raise(*this);
}

void ScreenUI::OnScreenHidden() {
    Hidden.Raise();
    Object().Destroy();
    EventBus::ScreenHidden.Raise(*this);
}

void ScreenUI::OnAnimationEvent(std::string_view name) {
    if (name == "OnScreenShown") OnScreenShown();
    if (name == "OnScreenHidden") OnScreenHidden();
}

}  // namespace Kelvarn::inline UI
