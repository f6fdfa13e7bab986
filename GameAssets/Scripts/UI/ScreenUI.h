#pragma once

#include <any>

#include "Engine/Animation/Animator.h"
#include "GameAssets/Scripts/Common/Basics.h"

namespace Kelvarn::inline UI {

/// Base of the record that a screen declares for its input, as its nested Parameters.
struct ScreenParameters {};

/// Any screen's record, or none.
class AnyScreenParameters {
public:
    AnyScreenParameters() = default;

    template <std::derived_from<ScreenParameters> T>
    AnyScreenParameters(T parameters) : record(std::move(parameters)) {}

    /// A record of another screen counts as none.
    template <std::derived_from<ScreenParameters> T>
    std::optional<T> As() const {
        const T* const found = std::any_cast<T>(&record);
        return found ? std::optional(*found) : std::nullopt;
    }

private:
    std::any record;
};

/// Base of every full screen and popup. UIController creates it from its template; it shows, takes input,
/// hides and destroys itself, once. The clips of its animator's "Show" and "Hide" states must end with the
/// events "OnScreenShown" and "OnScreenHidden", which complete the two transitions.
class ScreenUI : public Component, public IAnimationListener {
public:
    /// Whether it stays above the screens that come after it.
    virtual bool BringToFront() const { return false; }

    virtual void Show(const AnyScreenParameters& parameters = {});
    virtual void Hide(Callback<> onHidden = {});

    /// Whether it takes touches. This is not the component's own switch.
    void SetEnabled(bool value) { canvasGroup->SetBlocksRaycasts(value); }

    /// Neither goes back to false.
    bool IsShown() const { return isShown; }
    bool IsHiding() const { return isHiding; }

    Event<> Shown;
    Event<> Hidden;

protected:
    void OnCreate() override;
    virtual void OnScreenShown();
    virtual void OnScreenHidden();

private:
    void OnAnimationEvent(std::string_view name) final;

    Ref<CanvasGroup> canvasGroup;
    Ref<Animator> animator;
    bool isShown = false;
    bool isHiding = false;
};

}  // namespace Kelvarn::inline UI
