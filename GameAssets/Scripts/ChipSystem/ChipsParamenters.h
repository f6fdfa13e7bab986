#pragma once

#include "GameAssets/Scripts/ChipSystem/ChipsData.h"
#include "GameAssets/Scripts/Common/ParametersAsset.h"

namespace Kelvarn::inline Chips {

class ChipsParamenters final : public ParametersAsset<ChipsParamenters> {
public:
    struct InventorySlotTypeIconData {
        void Describe(Fields& fields);

        ItemTypes Type{};
        Ref<const Sprite> Icon;
    };

    struct ChipRarityBasedSprites {
        void Describe(Fields& fields);

        Chip::RarityType Rarity{};
        Ref<const Sprite> BackSprite;
        Ref<const Sprite> Icon;
    };

    /// The star that an equipment cell shows for each chip in its sockets.
    struct ChipStarData {
        void Describe(Fields& fields);

        Chip::RarityType Rarity{};
        Ref<const Sprite> Icon;
    };

    void Describe(Fields& fields) override;

    int KillsForChip = 0;
    std::vector<InventorySlotTypeIconData> itemTypeIcons;
    std::vector<ChipRarityBasedSprites> rarityBasedSprites;
    std::vector<ChipStarData> rarityBasedChips_EquippedItemUI;

    /// What a player's first random chips are.
    std::vector<ChipsData::InitialChipInfo> initialChips;

    // The sockets of each slot type, and those that can be bought on top.
    int NumberOfChipSlots = 5;
    int NumberOfExtraChipSlots = 1;
    int ExtraChipSlotHardPrice = 1000;
};

}  // namespace Kelvarn::inline Chips
