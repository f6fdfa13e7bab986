#pragma once

#include "GameAssets/Scripts/UI/Buttons/ButtonUI.h"

namespace Kelvarn::inline Debugging {

/// An on and off switch of the debug panel, which shows one of two objects for its state.
class DebugToggleButton final : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsActive() const { return isActive; }

    /// Raised after each click has flipped the state.
    Event<> ValueChanged;

private:
    void OnCreate() override;
    void OnClick();
    void Redraw();

    Ref<ButtonUI> button;
    Ref<SceneObject> inactiveState;
    Ref<SceneObject> activeState;
    bool isActive = false;
};

}  // namespace Kelvarn::inline Debugging
