/*
 * Describes an item's table of values and reads numbers from it. GetValue picks the level's step
 * through AtLevel, and the step then finds the entry of the asked rarity. Receive and AddBlueprint
 * pass on to the InventoryManager.
 */
#include "GameAssets/Scripts/Inventory/InventoryItemConfig.h"

#include "GameAssets/Scripts/Common/EnumsManager.h"
#include "GameAssets/Scripts/Common/Lists.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Inventory/InventoryManager.h"
#include "GameAssets/Scripts/Inventory/LevelTable.h"

namespace Kelvarn::inline Inventory {

void InventoryItemConfig::RarityValueData::Describe(Fields& fields) {
    fields("rarity", rarity);
    fields("value", value);
}

void InventoryItemConfig::UpgradeStep::Describe(Fields& fields) {
    fields("rarityValues", rarityValues);
    // Every rarity needs an entry, because UpgradeStep::GetValue has only a warning and 0 to offer
    // for a missing one.
    fields.Require(HasAllMembers(rarityValues, &RarityValueData::rarity), "rarityValues",
                   "must cover every rarity");
}

int InventoryItemConfig::UpgradeStep::GetValue(EItemRarity rarity) const {
    if (const RarityValueData* const entry = FindBy(rarityValues, &RarityValueData::rarity, rarity))
        return entry->value;
    Log::Warning("There's no value for this rarity value");
    return 0;
}

void InventoryItemConfig::Describe(Fields& fields) {
    DataBankItem::Describe(fields);
    fields("itemType", itemType);
    fields("title", title);
    fields("icon", icon);
    fields("upgradingCharacteristics", upgradingCharacteristics);
    fields("blueprint", blueprint);
    fields("upgradeSteps", upgradeSteps);
    fields.Require(!upgradeSteps.empty(), "upgradeSteps", "needs at least one");
}

int InventoryItemConfig::GetValue(EItemRarity rarity, std::int64_t level) const {
    // If a rarity has 10 and 15 in two steps, level 3 gives 15 + 5 * 2 = 25. With a single step
    // the difference is 0, so the value stays the same at all levels.
    return AtLevel(upgradeSteps, level, [&](const UpgradeStep& step) { return step.GetValue(rarity); });
}

void InventoryItemConfig::Receive(EItemRarity rarity) const {
    Global::InventoryManager().Receive(id, rarity);
}

void InventoryItemConfig::AddBlueprint() const {
    Global::InventoryManager().AddBlueprints(blueprint, 1);
}

}  // namespace Kelvarn::inline Inventory
