/*
 * Creates screens from templates under one root, and runs callbacks when they have been shown or
 * hidden. Show reuses a screen that is not on its way out; one that is hiding is left to finish
 * while a new one is created beside it.
 */
#include "GameAssets/Scripts/UI/UIController.h"

#include "GameAssets/Scripts/UI/Screens/LoadingScreenUI.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<UIController> registration;

void UIController::Describe(Fields& fields) {
    fields("screensRoot", screensRoot);
    fields("hudLayer", hudLayer);
    fields("canvas", canvas);
}

Ref<ScreenUI> UIController::Show(std::string_view className, Ref<ScreenUI> existing,
                                 const AnyScreenParameters& parameters, Callback<> onShown) {
    if (existing && !existing->IsHiding()) {
        onShown();
        return existing;
    }

    const auto prefab = Template<ScreenUI>::Load(Format("Screens/{0}", className));
    if (!prefab) {
        // The caller gets null and onShown does not run, so the result needs a check.
        Log::Error("There is no template Screens/{0}", className);
        return nullptr;
    }
    const Ref<ScreenUI> screen = prefab.Create({.parent = screensRoot->Object()});
    // Added before Show, so the callback is not missed even if the screen is shown at once.
    screen->Shown.Add(std::move(onShown));
    screen->Show(parameters);

    // Screens that ask to be in front are moved behind no other, one after the other, so they keep
    // their order among themselves.
    for (const Ref<ScreenUI>& each : Object().FindAllInChildren<ScreenUI>()) {
        if (each->BringToFront()) each->Object().MoveToLastSibling();
    }
    return screen;
}

std::vector<Ref<ScreenUI>> UIController::ScreensButLoading() const {
    std::vector<Ref<ScreenUI>> screens = Object().FindAllInChildren<ScreenUI>(Search::IncludeInactive);
    std::erase_if(screens,
                  [](const Ref<ScreenUI>& screen) { return screen->Object().Find<LoadingScreenUI>(); });
    return screens;
}

void UIController::Hide(Ref<ScreenUI> screen, Callback<> onHidden) {
    if (!screen) return onHidden();
    // As in Show, the callback is in place before the hiding starts.
    screen->Hidden.Add(std::move(onHidden));
    screen->Hide();
}

}  // namespace Kelvarn::inline UI
