#pragma once

#include "GameAssets/Scripts/Alerts/AlertDotUI.h"
#include "GameAssets/Scripts/UI/Buttons/ButtonUI.h"

namespace Kelvarn::inline UI {

/// Opens the preview of the quick merge. It can be pressed, and wears a dot, while five like chips wait.
class QuickMergeButton final : public Component {
public:
    void Describe(Fields& fields) override;

    void Refresh();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<ButtonUI> button;
    Ref<AlertDotUI> alertPoint;
};

}  // namespace Kelvarn::inline UI
