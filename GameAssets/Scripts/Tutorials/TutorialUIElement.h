#pragma once

#include "Engine/UI/Canvas.h"
#include "GameAssets/Scripts/Common/Basics.h"

namespace Kelvarn::inline UI {
class ScreenUI;
class TutorialArrow;
}  // namespace Kelvarn::inline UI

namespace Kelvarn::inline Tutorials {

/// The focus on one button: the rest of the screen is dimmed and takes every touch, the button is drawn and
/// touched above that, and an arrow points at it.
class TutorialUIElement {
public:
    /// Above every screen's canvas.
    static constexpr int SortingOrder = 10005;

    TutorialUIElement(ScreenUI& screen, SceneObject& uiElement, bool invertArrow);

    /// The button is drawn as before.
    void Dispose();

private:
    Ref<SceneObject> backgroundObject;
    Ref<Canvas> canvas;
    Ref<Raycaster> raycaster;
    Ref<TutorialArrow> arrow;
};

}  // namespace Kelvarn::inline Tutorials
