#pragma once

#include "GameAssets/Scripts/Alerts/AlertDotUI.h"

namespace Kelvarn::inline UI {

/// Marks the lobby's inventory tab while an item or chip can be equipped, items can be fused, or a slot can
/// be upgraded.
class InventoryTabButton final : public Component {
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
