#pragma once

#include "GameAssets/Scripts/Alerts/AlertDotUI.h"

namespace Kelvarn::inline UI {

/// Marks the lobby's turrets tab while some kind can be upgraded.
class TurretTabButton final : public Component {
public:
    void Describe(Fields& fields) override { fields("alertPoint", alertPoint); }

private:
    void OnFirstFrame() override { Refresh(); }
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

    Ref<AlertDotUI> alertPoint;
};

}  // namespace Kelvarn::inline UI
