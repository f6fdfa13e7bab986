#pragma once

#include "GameAssets/Scripts/UI/Buttons/ButtonUI.h"

namespace Kelvarn::inline UI {

/// Makes an on and off switch of a button.
class ToggleUI final : public Component {
public:
    void Describe(Fields& fields) override;

    bool State() const { return state; }

    /// Shows a stored setting, and raises nothing.
    void SetState(bool value);

    /// Raised when the player flips it.
    Event<bool> StateChanged;

private:
    void OnCreate() override { button->Clicked.Add(this, &ToggleUI::Flip); }
    void Flip();

    Ref<ButtonUI> button;
    Ref<SceneObject> activeState;
    Ref<SceneObject> inactiveState;
    bool state = false;
};

}  // namespace Kelvarn::inline UI
