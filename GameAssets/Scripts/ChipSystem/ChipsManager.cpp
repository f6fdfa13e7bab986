/*
 * Puts the rules of chips on top of the saved chip data: each change goes to the data first, which
 * saves it, and then an event tells the listeners, who so read the new state. Merging is built
 * from the same Delete and Receive calls as single changes. The battle sums and the advice on
 * equipping are worked out anew from the current lists at each call. Initialize must come first,
 * because the other methods use the settings and the data without a test.
 */
#include "GameAssets/Scripts/ChipSystem/ChipsManager.h"

#include "GameAssets/Scripts/ChipSystem/ChipsBank.h"
#include "GameAssets/Scripts/ChipSystem/ChipsParamenters.h"
#include "GameAssets/Scripts/Common/EnumsManager.h"
#include "GameAssets/Scripts/Common/Extensions.h"
#include "GameAssets/Scripts/Common/Lists.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"
#include "GameAssets/Scripts/UI/Screens/LobbyScreenUI.h"

namespace Kelvarn::inline Chips {

namespace {

// Finds the entry whose key field equals the wanted key and reads one sprite field from it, by
// default Icon. A key without an entry gives none.
template <class Entry, class Key>
Ref<const Sprite> SpriteFor(const std::vector<Entry>& table, Key Entry::*key, Key wanted,
                            Ref<const Sprite> Entry::*sprite = &Entry::Icon) {
    const Entry* const entry = FindBy(table, key, wanted);
    return entry ? entry->*sprite : nullptr;
}

}  // namespace

void ChipsManager::Initialize() {
    parameters = Global::ChipsParamenters();
    // Points into the saved record, which this class does not own.
    data = &Global::SavesManager().ChipsData();
    data->Initialize(parameters->NumberOfChipSlots);
}

std::shared_ptr<Chip> ChipsManager::Receive(int id, Chip::RarityType rarity) {
    std::shared_ptr<Chip> chip = data->RecieveChip(id, rarity);
    OnRecieveDelete.Raise();
    return chip;
}

void ChipsManager::Delete(const Chip& chip) {
    data->DeleteChip(chip);
    OnRecieveDelete.Raise();
}

bool ChipsManager::EquipChip(std::shared_ptr<Chip> chip) {
    const bool isEquipped = data->EquipChip(std::move(chip));
    // Raised even when no socket was found; the result alone tells whether the chip went in.
    OnEquip.Raise();
    return isEquipped;
}

void ChipsManager::UnequipChip(const Chip& chip) {
    data->UnequipChip(chip);
    OnEquip.Raise();
}

void ChipsManager::ReplaceChip(const Chip& chipToReplace, std::shared_ptr<Chip> chip) {
    // Goes to the data directly, so that OnEquip is raised once for the whole swap, by EquipChip.
    data->UnequipChip(chipToReplace);
    EquipChip(std::move(chip));
}

int ChipsManager::GetNumberOfExtraChipSlots() const {
    // Subtracts in 64 bits, so that no saved count can overflow. The result falls below 0 when
    // more were opened than the settings now offer.
    return Saturated(std::int64_t{parameters->NumberOfExtraChipSlots} - data->NumberOfExtraOpenedChipSlots());
}

void ChipsManager::BuyExtraChipSlot() {
    if (GetNumberOfExtraChipSlots() <= 0) return;
    // The price is paid before the socket opens. If it cannot be, the hard currency store is shown
    // instead, provided that the lobby is on screen and not closing.
    if (!Spend(ECurrencyType::Hard, parameters->ExtraChipSlotHardPrice)) {
        const Ref<LobbyScreenUI> lobby = LobbyScreenUI::Instance();
        if (lobby && lobby->IsShown() && !lobby->IsHiding()) lobby->ShowStore(ECurrencyType::Hard);
        return;
    }
    data->OpenExtraChipSlot(parameters->NumberOfChipSlots);
    OnExtraChipSlotOpen.Raise();
}

std::vector<ChipList> ChipsManager::FindMergeableGroups() const {
    std::vector<ChipList> kinds;
    for (const std::shared_ptr<Chip>& chip : GetInStockChips()) {
        // Legendary is the last rarity, so there is nothing to merge into.
        if (chip->Rarity >= Chip::RarityType::Legendary) continue;
        const auto kind = std::ranges::find_if(kinds, [&](const ChipList& each) {
            return each[0]->ChipSlot == chip->ChipSlot && each[0]->Rarity == chip->Rarity;
        });
        (kind == kinds.end() ? kinds.emplace_back() : *kind).push_back(chip);
    }

    std::vector<ChipList> groups;
    for (const ChipList& kind : kinds) {
        // Compares the distance to the end, so the iterator never passes it. Twelve chips of a
        // kind give two groups, and the last two stay in stock.
        for (auto first = kind.begin(); kind.end() - first >= ChipsInAMerge; first += ChipsInAMerge)
            groups.emplace_back(first, first + ChipsInAMerge);
    }
    return groups;
}

ChipList ChipsManager::ExecuteFastMerge() {
    ChipList results;
    // The groups are fixed before the first merge, so a chip made here is not merged again in the
    // same call.
    for (const ChipList& group : FindMergeableGroups()) {
        // The group still owns the chips after this, which lets the next line read their ids and
        // rarity. Each group raises OnRecieveDelete six times: five for these and one for the new
        // chip.
        for (const std::shared_ptr<Chip>& chip : group) Delete(*chip);
        const std::shared_ptr<Chip> merged = Receive(GetRandom(group)->ID, Next(group[0]->Rarity));
        results.push_back(merged);
        Log::Message("Merged 5 chips into 1: ID={0}, NewRarity={1}", merged->ID, merged->Rarity);
    }
    SaveProgress();
    return results;
}

float ChipsManager::GetTotalValue(ChipConfig::ChipTypes effectType) const {
    int percent = 0;
    for (const std::shared_ptr<Chip>& chip : GetEquippedChips()) {
        const Ref<const ChipConfig> config = Global::ChipsBank()->GetItem(chip->ID);
        // A chip that the bank does not know adds nothing.
        if (config && config->ChipType() == effectType)
            percent += config->GetValueBasedOnRarity(chip->Rarity);
    }
    // Chips of 15 and 10 percent add up to 0.25.
    return static_cast<float>(percent) / 100;
}

bool ChipsManager::HasEquipableItems() {
    // Asking may make and save a missing socket list, which is why this method is not const.
    return std::ranges::any_of(GetInStockChips(),
                               [&](const auto& chip) { return IsChipCanBeEquipped(*chip); });
}

bool ChipsManager::HasRecommendedToBeEquippedItems() {
    return std::ranges::any_of(GetInStockChips(),
                               [&](const auto& chip) { return IsChipRecomendedToBeEquipped(*chip); });
}

Ref<const Sprite> ChipsManager::GetIconForItemType(ItemTypes type) const {
    return SpriteFor(parameters->itemTypeIcons, &ChipsParamenters::InventorySlotTypeIconData::Type, type);
}

Ref<const Sprite> ChipsManager::GetChipUIBackSpriteForItemRarity(Chip::RarityType rarity) const {
    using Entry = ChipsParamenters::ChipRarityBasedSprites;
    return SpriteFor(parameters->rarityBasedSprites, &Entry::Rarity, rarity, &Entry::BackSprite);
}

Ref<const Sprite> ChipsManager::GetChipUIIconForItemRarity(Chip::RarityType rarity) const {
    return SpriteFor(parameters->rarityBasedSprites, &ChipsParamenters::ChipRarityBasedSprites::Rarity,
                     rarity);
}

Ref<const Sprite> ChipsManager::GetChipStarUIIconForItemRarity(Chip::RarityType rarity) const {
    return SpriteFor(parameters->rarityBasedChips_EquippedItemUI, &ChipsParamenters::ChipStarData::Rarity,
                     rarity);
}

}  // namespace Kelvarn::inline Chips
