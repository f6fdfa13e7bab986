/*
 * Describes a chip's design and turns a rarity into its value and its text, both through one
 * lookup in the rarity table. Two shortcuts go through ChipsManager, to give the player this chip
 * or to log the total of its effect.
 */
#include "GameAssets/Scripts/ChipSystem/ChipConfig.h"

#include "GameAssets/Scripts/ChipSystem/ChipsManager.h"
#include "GameAssets/Scripts/Common/EnumsManager.h"
#include "GameAssets/Scripts/Common/Lists.h"
#include "GameAssets/Scripts/Global.h"

namespace Kelvarn::inline Chips {

void ChipConfig::RarityValueData::Describe(Fields& fields) {
    fields("rarity", rarity);
    fields("value", value);
}

void ChipConfig::Describe(Fields& fields) {
    DataBankItem::Describe(fields);
    fields("chipType", chipType);
    fields("chipSlot", chipSlot);
    fields("chipName", chipName);
    fields("description", description);
    fields("rarityValuesList", rarityValuesList);
    fields("turretsToAffect", turretsToAffect);
    // GetValueBasedOnRarity relies on this: a rarity without an entry gives an error in the log
    // and the value 0.
    fields.Require(HasAllMembers(rarityValuesList, &RarityValueData::rarity), "rarityValuesList",
                   "must cover every rarity");
}

int ChipConfig::GetValueBasedOnRarity(Chip::RarityType rarity) const {
    if (const RarityValueData* const entry = FindBy(rarityValuesList, &RarityValueData::rarity, rarity))
        return entry->value;
    Log::Error("There's no such rarity level for the chip");
    return 0;
}

std::string ChipConfig::GetFormattedDescription(Chip::RarityType rarity) const {
    // With a value of 15, "+{0}% damage" becomes "+15% damage".
    return Format(description, GetValueBasedOnRarity(rarity));
}

void ChipConfig::Receive(Chip::RarityType rarity) const {
    Log::Message("Reciede Chip ID: {0}", id);
    Global::ChipsManager().Receive(id, rarity);
}

void ChipConfig::GetTotalValue() const {
    Log::Message("Total Value of {0}: {1}", chipType, Global::ChipsManager().GetTotalValue(chipType));
}

}  // namespace Kelvarn::inline Chips
