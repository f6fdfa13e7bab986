#pragma once

#include <functional>

#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/ScrollView.h"
#include "GameAssets/Scripts/CoroutinesHolder.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Tutorials/ITutorialStep.h"
#include "GameAssets/Scripts/Tutorials/TutorialUIElement.h"
#include "GameAssets/Scripts/UI/Buttons/ButtonUI.h"
#include "GameAssets/Scripts/UI/UIController.h"

namespace Kelvarn::inline Tutorials {

/// Puts one button of screen T in focus and is over when the player taps it. A step whose button cannot be
/// tapped (none, switched off, not interactable or out of reach below its group) is passed over, and one
/// whose button goes away or stops taking taps while in focus is over too, so that the player is never left
/// under the dimming with nothing to tap. A button in a scrolled list is brought into view first.
template <std::derived_from<ScreenUI> T, class TButton>
class FocusTutorialStep : public ITutorialStep, public Tracked {
public:
    /// The getter answers none when the button, or anything on its way, is missing.
    using ButtonGetter = std::function<Ref<TButton>(T&)>;

    FocusTutorialStep(ButtonGetter buttonGetter, bool invert)
        : buttonGetter(std::move(buttonGetter)), invert(invert) {}

    void Execute(Callback<> finish) override {
        onFinish = std::move(finish);
        screen = Global::UIController()->GetScreen<T>();
        if (screen) button = buttonGetter(*screen);
        if (!CanBeTapped()) {
            onFinish();
            return;
        }
        button->Clicked.Add(this, &FocusTutorialStep::OnClick);
        BringIntoView(button->Object());
        buttonElement.emplace(*screen, button->Object(), invert);
        watch = Global::CoroutinesHolder()->InvokeOnNextFrame({this, &FocusTutorialStep::Watch});
    }

    void Dispose() override {
        watch.Stop();
        if (buttonElement) buttonElement->Dispose();
        buttonElement.reset();
    }

protected:
    Ref<T> Screen() const { return screen; }

private:
    bool CanBeTapped() const {
        return button && button->Object().IsActive() && IsInteractable(*button) &&
               CanvasGroup::LetsTouchesReach(button->Object());
    }

    static bool IsInteractable(const ButtonUI& target) { return target.Interactable(); }
    static bool IsInteractable(const Engine::Button& target) { return target.IsInteractable(); }

    void OnClick() {
        button->Clicked.Remove(this);
        onFinish();
    }

    /// Looks once a frame whether the button can still be tapped.
    void Watch() {
        if (!CanBeTapped()) {
            if (button) button->Clicked.Remove(this);
            onFinish();
            return;
        }
        watch = Global::CoroutinesHolder()->InvokeOnNextFrame({this, &FocusTutorialStep::Watch});
    }

    /// A button in a scrolled list is scrolled into view, and the canvases laid out for the arrow.
    static void BringIntoView(SceneObject& element) {
        if (const Ref<Rect> rect = element.Find<Rect>()) ScrollView::BringIntoViewInAll(*rect);
        Canvas::UpdateLayout();
    }

    ButtonGetter buttonGetter;
    Callback<> onFinish;
    std::optional<TutorialUIElement> buttonElement;
    Ref<T> screen;
    Ref<TButton> button;
    bool invert = false;
    RoutineHandle watch;
};

}  // namespace Kelvarn::inline Tutorials
