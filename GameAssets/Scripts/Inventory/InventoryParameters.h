#pragma once

#include "GameAssets/Scripts/Common/ParametersAsset.h"
#include "GameAssets/Scripts/Inventory/InventoryItem.h"

namespace Kelvarn::inline Inventory {

struct InitialInventoryItemInfo {
    void Describe(Fields& fields);

    Ref<const InventoryItemConfig> Item;
    InventoryItem::RarityType Rarity{};
};

class InventoryParameters final : public ParametersAsset<InventoryParameters> {
public:
    struct InventoryItemTypeIconData {
        void Describe(Fields& fields);

        ItemTypes Type{};
        Ref<const Sprite> Icon;
    };

    /// At index i, what it costs to reach level i.
    struct InventoryItemUpgradePrices {
        void Describe(Fields& fields);

        ItemTypes Type{};
        std::vector<int> prices;
        std::vector<int> blueprintPrices;
    };

    struct InventoryItemRarityWeight {
        void Describe(Fields& fields);

        /// Its share of all weights, in percent.
        float Chance() const;

        InventoryItem::RarityType Rarity{};
        int Weight = 0;
    };

    void Describe(Fields& fields) override;

    int KillsForItem() const { return killsForItem; }
    int KillsForBlueprint() const { return killsForBlueprint; }

    /// Past the end of their lists the prices go on by their last difference.
    int GetNextLevelPrice(ItemTypes type, int curLvl) const;
    int GetNextLevelBlueprintPrice(ItemTypes type, int curLvl) const;

    Ref<const Sprite> GetIconForItemType(ItemTypes type) const;

    std::vector<InventoryItemTypeIconData> itemTypeIcons;
    std::vector<InventoryItemUpgradePrices> itemUpgradePrices;
    std::vector<InventoryItemRarityWeight> rarityWeights;

    // What a player's first random drops are.
    std::vector<InitialInventoryItemInfo> initialItems;
    std::vector<InventoryItemBlueprint> initialBlueprints;

private:
    int GetPrice(ItemTypes type, int curLvl, std::vector<int> InventoryItemUpgradePrices::*list) const;

    int killsForItem = 0;
    int killsForBlueprint = 0;
};

}  // namespace Kelvarn::inline Inventory
