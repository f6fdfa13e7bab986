/*
 * Changes the equipment kept in the save and tells listeners about it, and answers what can be
 * worn, fused or upgraded. Changes go to InventoryData first and raise an event after, so
 * listeners find the new state. Initialize must run before the other calls that use the parameters
 * or the data.
 */
#include "GameAssets/Scripts/Inventory/InventoryManager.h"

#include <map>

#include "GameAssets/Scripts/Common/Lists.h"
#include "GameAssets/Scripts/EventBus.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Inventory/InventoryParameters.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"
#include "GameAssets/Scripts/Tutorials/ETutorialType.h"

namespace Kelvarn::inline Inventory {

void InventoryManager::Initialize() {
    parameters = Global::InventoryParameters();
    // A pointer into the SavesManager's own data, not a copy, so changes land in the save. It must
    // be set before the totals below are read through it.
    data = &Global::SavesManager().InventoryData();
    Log::Message("GetTotalAttack: {0} \n GetTotalHealth: {1}", GetTotalAttack(), GetTotalHealth());
}

void InventoryManager::Receive(int id, InventoryItem::RarityType rarity) {
    data->RecieveItem(id, rarity);
    OnRecieveDelete.Raise();
}

void InventoryManager::AddBlueprints(InventoryItemBlueprint kind, int value) {
    Global::SavesManager().InventoryBlueprintsData().Add(kind, value);
}

void InventoryManager::Delete(const InventoryItem& item) {
    data->DeleteItem(item);
    OnRecieveDelete.Raise();
}

void InventoryManager::EquipItem(InventoryItem& item) {
    data->EquipItem(item);
    OnEquip.Raise();
    // Equipping completes the Inventory tutorial, while taking an item off does not.
    SetCompleted(ETutorialType::Inventory);
}

void InventoryManager::UnEquipItem(InventoryItem& item) {
    data->UnEquipItem(item);
    OnEquip.Raise();
}

void InventoryManager::UpgradeInventoryItem(const InventoryItem& item) {
    // Without enough coins or blueprints nothing is spent and no event is raised.
    if (!item.IsUpgradeAffordable()) return;

    // Both prices depend on item.Level, so they are read and paid before the free upgrade raises
    // the level.
    Spend(ECurrencyType::Soft, parameters->GetNextLevelPrice(item.ItemType, item.Level));
    Global::SavesManager().InventoryBlueprintsData().Spend(
        item.Config()->Blueprint(), parameters->GetNextLevelBlueprintPrice(item.ItemType, item.Level));
    UpgradeInventoryItem_ForFree(item);
}

void InventoryManager::UpgradeInventoryItem_ForFree(const InventoryItem& item) {
    const std::string_view name = item.Config()->Name();
    const int level = Global::SavesManager().InventorySlotLevelData().UpgradeItemLevel(item.ItemType);
    // Items carry their own copy of the level, so the slot type's new level has to be handed on to
    // them.
    data->SetLevelOfItems(item.ItemType, level);
    OnUpgrade.Raise();
    // Levels count from 0, but the event counts from 1: level 4 is sent as 5. The sum is done in
    // 64 bits and then saturated, so the highest int cannot overflow.
    EventBus::ItemUpgraded.Raise(name, Saturated(level + std::int64_t{1}));
}

void InventoryManager::UpgradeInventoryItemRarity(InventoryItem& item) {
    data->UpgradeItemRarity(item);
    OnUpgrade.Raise();
}

Ref<const Sprite> InventoryManager::GetIconForItemType(ItemTypes type) const {
    return parameters->GetIconForItemType(type);
}

bool InventoryManager::IsItemCanBeUpgraded(const InventoryItem& item) const {
    const bool result = item.IsItemCanBeUpgraded();
    Log::Message("{0} - {1}", item.GetItemTitle(), result);
    return result;
}

bool InventoryManager::IsItemCanBeEquipped(const InventoryItem& item) const {
    const InventoryItems equipped = GetEquippedItems();
    const auto* const worn = FindBy(equipped, &InventoryItem::ItemType, item.ItemType);
    // An equal rarity is not enough: over a worn Good item, Rare qualifies and another Good does
    // not.
    return !worn || (*worn)->Rarity < item.Rarity;
}

bool InventoryManager::HasEquipableItems() const {
    return std::ranges::any_of(GetInStockItems(),
                               [&](const auto& item) { return IsItemCanBeEquipped(*item); });
}

bool InventoryManager::HasMergeableItems() const {
    // The keys view the titles kept in the configs instead of copying them, so this map must stay
    // local.
    std::map<std::pair<std::string_view, InventoryItem::RarityType>, std::size_t> counts;
    for (const auto& item : GetFusableItems()) {
        // Title and rarity must both match: two Rare and one Epic of the same title are no fuse.
        // The search ends at the third match.
        if (++counts[{item->GetItemTitle(), item->Rarity}] == ItemsInAFuse) return true;
    }
    return false;
}

InventoryItems InventoryManager::GetFusableItems() const {
    InventoryItems items = GetAllItems();
    // The list is a copy, so erasing from it leaves the inventory as it was.
    std::erase_if(items,
                  [](const auto& item) { return item->Rarity >= InventoryItem::RarityType::Legendary; });
    return items;
}

bool InventoryManager::HasUpgradeableItems() const {
    return std::ranges::any_of(GetAllItems(), [&](const auto& item) { return IsItemCanBeUpgraded(*item); });
}

InventoryItems InventoryManager::GetAllItems() const {
    InventoryItems items = GetInStockItems();
    std::ranges::copy(GetEquippedItems(), std::back_inserter(items));
    return items;
}

}  // namespace Kelvarn::inline Inventory
