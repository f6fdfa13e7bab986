#pragma once

#include "GameAssets/Scripts/Alerts/AlertDotUI.h"
#include "GameAssets/Scripts/UI/Buttons/ButtonUI.h"

namespace Kelvarn {

/// The inventory page's Fuse button: opens the fuse screen, and wears a dot while three alike items wait.
class FuseButtonScript final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override { Refresh(); }
    void Refresh();

    Ref<ButtonUI> button;
    Ref<AlertDotUI> alertPoint;
};

}  // namespace Kelvarn
