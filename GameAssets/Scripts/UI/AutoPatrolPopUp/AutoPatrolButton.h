#pragma once

#include "GameAssets/Scripts/Alerts/AlertDotUI.h"
#include "GameAssets/Scripts/UI/Buttons/ButtonUI.h"

namespace Kelvarn::inline UI {

/// The battle page's way to the auto patrol. Its dot lights once the patrol is full, until it is collected.
class AutoPatrolButton final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnPhysicsStep() override { Refresh(); }

    void Refresh();

    Ref<ButtonUI> button;
    Ref<AlertDotUI> alert;
};

}  // namespace Kelvarn::inline UI
