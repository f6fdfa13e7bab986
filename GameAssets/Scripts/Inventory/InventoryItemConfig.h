#pragma once

#include "GameAssets/Scripts/Common/DataBanks/DataBank.h"

namespace Kelvarn::inline Inventory {

/// Known as InventoryItem::RarityType.
enum class EItemRarity { Normal, Good, Rare, Epic, Legendary };

/// A piece of equipment, at all its levels and rarities.
class InventoryItemConfig final : public DataBanks::DataBankItem {
public:
    enum class ItemTypes { Helmet, Armor, Boots, Shield, Gun, EnergyCore };
    enum class UpgradingCharacteristicsType { Attack, Health };
    enum class InventoryItemBlueprint {
        Helmet_Blueprint,
        Armor_Blueprint,
        Boots_Blueprint,
        Shield_Blueprint,
        Gun_Blueprint,
        EnergyCore_Blueprint,
    };

    struct RarityValueData {
        void Describe(Fields& fields);

        EItemRarity rarity{};
        int value = 0;
    };

    /// The values of one level.
    struct UpgradeStep {
        void Describe(Fields& fields);
        int GetValue(EItemRarity rarity) const;

        std::vector<RarityValueData> rarityValues;
    };

    void Describe(Fields& fields) override;

    ItemTypes ItemType() const { return itemType; }

    /// Items fuse with those of the same title.
    const std::string& Title() const { return title; }

    Ref<const Sprite> Icon() const { return icon; }
    UpgradingCharacteristicsType UpgradeCharacteristics() const { return upgradingCharacteristics; }
    InventoryItemBlueprint Blueprint() const { return blueprint; }

    /// From level 0, and never empty.
    const std::vector<UpgradeStep>& UpgradeSteps() const { return upgradeSteps; }

    /// Past the last step the values go on by their last difference.
    int GetValue(EItemRarity rarity, std::int64_t level) const;

    // Shortcuts for developers.
    void Receive(EItemRarity rarity) const;
    void AddBlueprint() const;

private:
    ItemTypes itemType{};
    std::string title;
    Ref<const Sprite> icon;
    UpgradingCharacteristicsType upgradingCharacteristics{};
    InventoryItemBlueprint blueprint{};
    std::vector<UpgradeStep> upgradeSteps;
};

using ItemTypes = InventoryItemConfig::ItemTypes;
using InventoryItemBlueprint = InventoryItemConfig::InventoryItemBlueprint;

inline namespace InventoryItemBlueprintExtension {

constexpr ItemTypes ToItemType(InventoryItemBlueprint kind) {
    return static_cast<ItemTypes>(kind);
}

}  // namespace InventoryItemBlueprintExtension

}  // namespace Kelvarn::inline Inventory
