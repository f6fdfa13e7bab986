#pragma once

#include "GameAssets/Scripts/Alerts/AlertDotUI.h"
#include "GameAssets/Scripts/UI/Buttons/ButtonUI.h"

namespace Kelvarn::inline UI {

/// Opens the stage chests, and wears a dot while a chest of the present mode is ready.
class StagesChestsButton final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnFirstFrame() override { Refresh(); }
    void Refresh();

    Ref<ButtonUI> stagesChestsButton;
    Ref<AlertDotUI> alertPrefab;
};

}  // namespace Kelvarn::inline UI
