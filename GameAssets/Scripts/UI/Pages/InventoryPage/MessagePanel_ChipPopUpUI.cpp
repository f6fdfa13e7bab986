/*
 * A routine drives the opacity of a canvas group, frame by frame, up to 1, through a wait and down
 * to 0.
 */
#include "GameAssets/Scripts/UI/Pages/InventoryPage/MessagePanel_ChipPopUpUI.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<MessagePanel_ChipPopUpUI> registration;

void MessagePanel_ChipPopUpUI::Describe(Fields& fields) {
    fields("fadeDuration", fadeDuration);
    fields("visibleDuration", visibleDuration);
}

void MessagePanel_ChipPopUpUI::OnCreate() {
    canvasGroup = Object().Find<CanvasGroup>();
    if (!canvasGroup) canvasGroup = Object().Add<CanvasGroup>();
    canvasGroup->SetAlpha(0);
}

void MessagePanel_ChipPopUpUI::ShowMessage() {
    // The running sequence is stopped first, or two routines would set the same opacity.
    currentRoutine.Stop();
    currentRoutine = StartRoutine(ShowSequence());
}

Routine MessagePanel_ChipPopUpUI::ShowSequence() {
    for (const float target : {1.0f, 0.0f}) {
        // Starts from the present opacity, so a restart doesn't flash. From 0.6, halfway through
        // the fade in, it is 0.6 + 0.4 * 0.5 = 0.8. A fadeDuration of zero skips the loop, and
        // with it the division.
        const float start = canvasGroup->Alpha();
        for (float elapsed = 0; elapsed < fadeDuration;) {
            co_await NextFrame();
            elapsed += Time::Delta();
            canvasGroup->SetAlpha(start + (target - start) * std::clamp(elapsed / fadeDuration, 0.0f, 1.0f));
        }
        canvasGroup->SetAlpha(target);
        if (target == 1) co_await Seconds(visibleDuration);
    }
    currentRoutine = {};
}

}  // namespace Kelvarn::inline UI
