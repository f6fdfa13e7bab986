/*
 * Holds the tuning numbers of equipment and looks up prices, icons and drop chances in them. Both
 * price queries go through GetPrice, which finds the entry of the slot type and reads one of its
 * two lists by level.
 */
#include "GameAssets/Scripts/Inventory/InventoryParameters.h"

#include "GameAssets/Scripts/Common/Lists.h"
#include "GameAssets/Scripts/Inventory/LevelTable.h"

namespace Kelvarn::inline Inventory {

void InitialInventoryItemInfo::Describe(Fields& fields) {
    fields("Item", Item);
    fields("Rarity", Rarity);
}

void InventoryParameters::InventoryItemTypeIconData::Describe(Fields& fields) {
    fields("Type", Type);
    fields("Icon", Icon);
}

void InventoryParameters::InventoryItemUpgradePrices::Describe(Fields& fields) {
    fields("Type", Type);
    fields("prices", prices);
    fields("blueprintPrices", blueprintPrices);
}

void InventoryParameters::InventoryItemRarityWeight::Describe(Fields& fields) {
    fields("Rarity", Rarity);
    fields("Weight", Weight);
}

float InventoryParameters::InventoryItemRarityWeight::Chance() const {
    int total = 0;
    // The total comes from the shared asset, so the chance is relative to its weights, even if
    // this entry is a copy.
    for (const InventoryItemRarityWeight& each : Instance()->rarityWeights) total += each.Weight;
    // Weights of 60, 30 and 10 make the second chance 30. When the total is 0 the chance is 0,
    // which avoids a division by zero.
    return total > 0 ? 100.0f * static_cast<float>(Weight) / static_cast<float>(total) : 0;
}

void InventoryParameters::Describe(Fields& fields) {
    fields("killsForItem", killsForItem);
    fields("killsForBlueprint", killsForBlueprint);
    fields("itemTypeIcons", itemTypeIcons);
    fields("itemUpgradePrices", itemUpgradePrices);
    fields("rarityWeights", rarityWeights);
    fields("initialItems", initialItems);
    fields("initialBlueprints", initialBlueprints);
}

int InventoryParameters::GetNextLevelPrice(ItemTypes type, int curLvl) const {
    return GetPrice(type, curLvl, &InventoryItemUpgradePrices::prices);
}

int InventoryParameters::GetNextLevelBlueprintPrice(ItemTypes type, int curLvl) const {
    return GetPrice(type, curLvl, &InventoryItemUpgradePrices::blueprintPrices);
}

Ref<const Sprite> InventoryParameters::GetIconForItemType(ItemTypes type) const {
    const auto* const entry = FindBy(itemTypeIcons, &InventoryItemTypeIconData::Type, type);
    // A type without an entry has no icon, so callers must expect null.
    return entry ? entry->Icon : nullptr;
}

int InventoryParameters::GetPrice(ItemTypes type, int curLvl,
                                  std::vector<int> InventoryItemUpgradePrices::*list) const {
    const auto* const entry = FindBy(itemUpgradePrices, &InventoryItemUpgradePrices::Type, type);
    // Index i holds the cost of reaching level i, hence the + 1, done in 64 bits so that it cannot
    // overflow. With prices 0, 100, 150, level 1 pays 150, and level 3 pays 150 + 50 * 2 = 250.
    if (entry && !(entry->*list).empty()) return AtLevel(entry->*list, curLvl + std::int64_t{1});
    Log::Warning("[InventoryParameters] Нет цен для типа {0}", type);
    return 0;
}

}  // namespace Kelvarn::inline Inventory
