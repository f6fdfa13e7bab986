#pragma once

#include "GameAssets/Scripts/UI/Buttons/ButtonUI.h"

namespace Kelvarn::inline UI {

/// Shows one of two looks, by whether a button is interactable.
class ButtonUIStateSwitcher final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void ShowState(bool isInteractable);

    Ref<ButtonUI> button;
    Ref<SceneObject> activeState;
    Ref<SceneObject> inactiveState;
};

}  // namespace Kelvarn::inline UI
