/*
 * Fills a new item from its config and answers questions about its values and upgrades. An item
 * stores only its ID and state, so values come from the config that Config looks up in the bank at
 * each call. Level is a copy of the slot type's level, taken in Initialize.
 */
#include "GameAssets/Scripts/Inventory/InventoryItem.h"

#include "GameAssets/Scripts/Common/EnumsManager.h"
#include "GameAssets/Scripts/Common/Lists.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Inventory/InventoryBank.h"
#include "GameAssets/Scripts/Inventory/InventoryParameters.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"

namespace Kelvarn::inline Inventory {

void InventoryItem::Describe(Fields& fields) {
    fields("ID", ID);
    fields("ItemType", ItemType);
    fields("Rarity", Rarity);
    fields("Level", Level);
    fields("isEquipped", isEquipped);
    fields("PreviousLevelWasMerged", PreviousLevelWasMerged);
}

void InventoryItem::Initialize(const InventoryItemConfig& config, RarityType rarity) {
    ID = config.ID();
    ItemType = config.ItemType();
    Rarity = rarity;
    Level = Global::SavesManager().InventorySlotLevelData().GetSlotItemLevel(ItemType);
    isEquipped = false;
}

Ref<const InventoryItemConfig> InventoryItem::Config() const {
    return Global::InventoryBank()->GetItem(ID);
}

int InventoryItem::GetPreviousRarityValue() const {
    // Rare (2) gives Good (1). Normal gives -1, which is no rarity, so the step's lookup warns and
    // returns 0.
    const auto previous = static_cast<RarityType>(std::max(static_cast<int>(Rarity), 0) - 1);
    // The step is picked directly, so a level past the last step is not extrapolated here as it is
    // in GetCurLevelValue.
    return Nearest(Config()->UpgradeSteps(), Level).GetValue(previous);
}

InventoryItemConfig::UpgradeStep InventoryItem::GetNextUpgradeStepParameters() const {
    InventoryItemConfig::UpgradeStep step;
    for (const RarityType rarity : EnumsManager::GetAllEnumValues<RarityType>())
        step.rarityValues.push_back({rarity, Config()->GetValue(rarity, Level + std::int64_t{1})});
    return step;
}

bool InventoryItem::CheckIsLastLevel() const {
    // With 5 steps, level 4 and all above it count as last.
    return Level >= std::ssize(Config()->UpgradeSteps()) - 1;
}

bool InventoryItem::IsUpgradeAffordable() const {
    const Ref<const InventoryParameters> parameters = Global::InventoryParameters();
    const int blueprints = Global::SavesManager().InventoryBlueprintsData().GetAmount(Config()->Blueprint());
    // Coins and blueprints must both suffice, and having exactly the price is enough.
    return GetAmount(ECurrencyType::Soft) >= parameters->GetNextLevelPrice(ItemType, Level) &&
           blueprints >= parameters->GetNextLevelBlueprintPrice(ItemType, Level);
}

}  // namespace Kelvarn::inline Inventory
