#pragma once

#include "GameAssets/Scripts/UI/Buttons/ButtonUI.h"

namespace Kelvarn::inline Modes {

/// A tab with a chosen and an unchosen look.
class ModeButton final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetActive(bool value);

    Event<> Clicked;

private:
    void OnCreate() override {
        button->Clicked.Add(this, [this] { Clicked.Raise(); });
    }

    Ref<ButtonUI> button;
    Ref<SceneObject> activeState;
    Ref<SceneObject> inactiveState;
};

}  // namespace Kelvarn::inline Modes
