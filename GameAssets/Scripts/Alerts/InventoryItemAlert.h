#pragma once

#include "GameAssets/Scripts/Alerts/AlertDotUI.h"

namespace Kelvarn::inline UI {

class InventoryItemUI;

/// Marks an equipment cell whose item is worth wearing: its slot is empty or holds something of a lower
/// rarity.
class InventoryItemAlert final : public Component {
public:
    void Describe(Fields& fields) override { fields("alertPoint", alertPoint); }

private:
    void OnCreate() override;
    void OnFirstFrame() override { Refresh(); }
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

    Ref<AlertDotUI> alertPoint;
    Ref<InventoryItemUI> itemUI;
};

}  // namespace Kelvarn::inline UI
