#pragma once

#include "Engine/UI/PointerRouter.h"
#include "GameAssets/Scripts/Common/Basics.h"

namespace Kelvarn::inline UI {

/// The game's button. A finger that slides off it cancels the click, even if it comes back.
class ButtonUI : public Widget, public IPointerHandler {
public:
    /// Asked only when a press begins: one that has begun still clicks.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);

    Event<> Clicked;

    /// Raised by every SetInteractable, also when the value stays the same.
    Event<bool> StateChanged;

protected:
    virtual void OnPress();
    virtual void OnUnpress();
    virtual void OnClick();

private:
    void OnPointerDown() final;
    void OnPointerExit() final;
    void OnPointerUp() final;
    void OnPointerClick() final;
    bool IsInteractable() const final { return interactable; }

    void Disarm();

    bool isPressed = false;
    bool isPointerEntered = false;
    bool interactable = true;
    bool isReadyToClick = false;
};

}  // namespace Kelvarn::inline UI
