#pragma once

#include "GameAssets/Scripts/UI/Pages/InventoryPage/EquippedItemUI.h"

namespace Kelvarn {

/// The six worn slots, each showing the item of its type that the hero wears.
class EquippedItemsGridUI final : public Component {
public:
    void Describe(Fields& fields) override { fields("equippedItemsSlots", equippedItemsSlots); }

    void RefreshEquippedItems();

    const std::vector<Ref<UI::EquippedItemUI>>& EquippedItemsSlots() const { return equippedItemsSlots; }

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<UI::EquippedItemUI>> equippedItemsSlots;  // One a slot type, in the order shown.
    InventoryItems equippedItems;
};

}  // namespace Kelvarn
