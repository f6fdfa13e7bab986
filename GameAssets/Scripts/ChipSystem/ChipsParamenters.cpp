/*
 * Lists the chip settings by name, along with the small tables that pair a slot type or a rarity
 * with its sprites. ChipsManager searches those tables by their key fields.
 */
#include "GameAssets/Scripts/ChipSystem/ChipsParamenters.h"

namespace Kelvarn::inline Chips {

void ChipsParamenters::InventorySlotTypeIconData::Describe(Fields& fields) {
    fields("Type", Type);
    fields("Icon", Icon);
}

void ChipsParamenters::ChipRarityBasedSprites::Describe(Fields& fields) {
    fields("Rarity", Rarity);
    fields("BackSprite", BackSprite);
    fields("Icon", Icon);
}

void ChipsParamenters::ChipStarData::Describe(Fields& fields) {
    fields("Rarity", Rarity);
    fields("Icon", Icon);
}

void ChipsParamenters::Describe(Fields& fields) {
    fields("KillsForChip", KillsForChip);
    fields("itemTypeIcons", itemTypeIcons);
    fields("rarityBasedSprites", rarityBasedSprites);
    fields("rarityBasedChips_EquippedItemUI", rarityBasedChips_EquippedItemUI);
    fields("initialChips", initialChips);
    fields("NumberOfChipSlots", NumberOfChipSlots);
    fields("NumberOfExtraChipSlots", NumberOfExtraChipSlots);
    fields("ExtraChipSlotHardPrice", ExtraChipSlotHardPrice);
    // This is the base length of each new socket list, so at 0 a slot type would have no socket
    // until an extra one is bought.
    fields.Require(NumberOfChipSlots > 0, "NumberOfChipSlots", "must be above 0");
}

}  // namespace Kelvarn::inline Chips
