/*
 * Fills an owned chip from its config, then finds that config again by the id alone, so the chip
 * itself keeps just the id, slot type, rarity and a flag.
 */
#include "GameAssets/Scripts/ChipSystem/Chip.h"

#include "GameAssets/Scripts/ChipSystem/ChipsBank.h"
#include "GameAssets/Scripts/Global.h"

namespace Kelvarn::inline Chips {

void Chip::Describe(Fields& fields) {
    fields("ID", ID);
    fields("ChipSlot", ChipSlot);
    fields("Rarity", Rarity);
    fields("isEquipped", isEquipped);
}

void Chip::Initialize(const ChipConfig& config, RarityType rarity) {
    Log::Message("Chip Init ID: {0}", config.ID());
    ID = config.ID();
    ChipSlot = config.ChipSlot();
    Rarity = rarity;
    isEquipped = false;
}

Ref<const ChipConfig> Chip::GetChipConfig() const {
    Log::Message("GetChipConfig ID: {0}", ID);
    return Global::ChipsBank()->GetItem(ID);
}

}  // namespace Kelvarn::inline Chips
