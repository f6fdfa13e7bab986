#pragma once

#include "Engine/UI/Canvas.h"
#include "GameAssets/Scripts/Common/StaticBehaviour.h"
#include "GameAssets/Scripts/UI/ScreenUI.h"

namespace Kelvarn::inline UI {

/// Shows and hides screens, which it creates from "Screens/" and the name of their class.
class UIController final : public StaticBehaviour<UIController> {
public:
    void Describe(Fields& fields) override;

    /// A screen of that class that is showing or shown is used again: the callback runs at once, and the
    /// parameters are dropped.
    template <std::derived_from<ScreenUI> T>
    Ref<T> ShowScreen(const AnyScreenParameters& parameters, Callback<> onShownCallback = {}) {
        return Show(TypeName<T>, GetScreen<T>(), parameters, std::move(onShownCallback)).template As<T>();
    }

    template <std::derived_from<ScreenUI> T>
    Ref<T> ShowScreen(Callback<> onShownCallback = {}) {
        return ShowScreen<T>(AnyScreenParameters(), std::move(onShownCallback));
    }

    /// With no such screen the callback runs at once.
    template <std::derived_from<ScreenUI> T>
    void HideScreen(Callback<> onHiddenCallback = {}) {
        Hide(GetScreen<T>(), std::move(onHiddenCallback));
    }

    /// The oldest screen of that class, even if it is inactive or hiding; or none.
    template <std::derived_from<ScreenUI> T>
    Ref<T> GetScreen() const {
        return Object().FindInChildren<T>(Search::IncludeInactive);
    }

    /// Every screen, inactive and hiding ones too, but the loading screen, which stays over everything.
    std::vector<Ref<ScreenUI>> ScreensButLoading() const;

    /// The parent of the widgets that follow something in the world.
    SceneObject& HUDLayer() const { return hudLayer->Object(); }
    Engine::Canvas& Canvas() const { return *canvas; }

private:
    Ref<ScreenUI> Show(std::string_view className, Ref<ScreenUI> existing,
                       const AnyScreenParameters& parameters, Callback<> onShown);
    static void Hide(Ref<ScreenUI> screen, Callback<> onHidden);

    Ref<Rect> screensRoot;
    Ref<Rect> hudLayer;
    Ref<Engine::Canvas> canvas;
};

}  // namespace Kelvarn::inline UI
