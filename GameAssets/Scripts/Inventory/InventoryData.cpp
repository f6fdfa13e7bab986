/*
 * Keeps the player's items in two lists, in stock and equipped, and moves shared pointers between
 * them so that an item keeps its identity. Changes end with SaveProgress. The getters return
 * filtered copies, which leave out items without a config, while the stored lists keep them.
 */
#include "GameAssets/Scripts/Inventory/InventoryData.h"

#include "GameAssets/Scripts/Common/EnumsManager.h"
#include "GameAssets/Scripts/Common/Lists.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Inventory/InventoryBank.h"

namespace Kelvarn::inline Inventory {

namespace {

bool IsKnown(const std::shared_ptr<InventoryItem>& item) {
    return static_cast<bool>(item->Config());
}

InventoryItems::iterator Find(InventoryItems& items, const InventoryItem& item) {
    // Compares addresses, so two items with the same config and rarity remain distinct.
    return std::ranges::find(items, &item, &std::shared_ptr<InventoryItem>::get);
}

/// Null when it is not in the list.
std::shared_ptr<InventoryItem> TakeOut(InventoryItems& items, const InventoryItem& item) {
    const auto place = Find(items, item);
    if (place == items.end()) return nullptr;
    // Moved out before the erase, so the item outlives its place in the list.
    std::shared_ptr<InventoryItem> taken = std::move(*place);
    items.erase(place);
    return taken;
}

}  // namespace

void InventoryData::Describe(Fields& fields) {
    fields("inStockItems", inStockItems);
    fields("equippedItems", equippedItems);
    fields("receivedItems", receivedItems);
}

InventoryItems InventoryData::GetInStockItems() const {
    return Filtered(inStockItems, IsKnown);
}

InventoryItems InventoryData::GetEquippedItems() const {
    return Filtered(equippedItems, IsKnown);
}

void InventoryData::RecieveItem(int id, InventoryItem::RarityType rarity) {
    const InventoryItemConfig& config = *Global::InventoryBank()->GetItem(id);
    inStockItems.emplace_back(std::make_shared<InventoryItem>())->Initialize(config, rarity);
    // Counts items ever received; deleting one does not lower it.
    AddSaturating(receivedItems, 1);
    SaveProgress();
    Log::Message("{0}", config.Title());
}

void InventoryData::DeleteItem(const InventoryItem& item) {
    // The returned pointer is dropped here, which may destroy the item, so the reference must not
    // be used afterwards.
    if (!TakeOut(inStockItems, item)) TakeOut(equippedItems, item);
    SaveProgress();
}

void InventoryData::EquipItem(InventoryItem& item) {
    if (Find(inStockItems, item) != inStockItems.end()) {
        Log::Message("EquipItem({0})", item.ItemType);
        // One item of a type is worn at a time; the worn one goes back to stock first.
        if (const auto* const worn = FindBy(equippedItems, &InventoryItem::ItemType, item.ItemType))
            UnEquipItem(**worn);
        // Searches again because UnEquipItem may have grown the stock list and made the earlier
        // iterator invalid.
        equippedItems.push_back(TakeOut(inStockItems, item));
        item.isEquipped = true;
    }
    SaveProgress();
}

void InventoryData::UnEquipItem(InventoryItem& item) {
    std::shared_ptr<InventoryItem> worn = TakeOut(equippedItems, item);
    // An item that is not worn is left as it is, and nothing is saved.
    if (!worn) return;
    inStockItems.push_back(std::move(worn));
    item.isEquipped = false;
    SaveProgress();
}

void InventoryData::UpgradeItemRarity(InventoryItem& item) {
    // A legendary item stays legendary, but is still marked as merged.
    if (item.Rarity < InventoryItem::RarityType::Legendary) item.Rarity = Next(item.Rarity);
    item.PreviousLevelWasMerged = true;
    SaveProgress();
}

void InventoryData::SetLevelOfItems(ItemTypes type, int level) {
    // Walks the stored lists, not the filtered copies, so items without a config change too.
    for (const InventoryItems* const items : {&inStockItems, &equippedItems}) {
        for (const auto& item : *items) {
            if (item->ItemType == type) item->Level = level;
        }
    }
    SaveProgress();
}

int InventoryData::GetTotal(InventoryItemConfig::UpgradingCharacteristicsType characteristic) const {
    int total = 0;
    for (const auto& item : GetEquippedItems()) {
        // Worn items with 10 and 5 of the characteristic give 15; others are skipped.
        if (item->GetUpgradingCharacteristics() == characteristic)
            AddSaturating(total, item->GetCurLevelValue());
    }
    return total;
}

}  // namespace Kelvarn::inline Inventory
