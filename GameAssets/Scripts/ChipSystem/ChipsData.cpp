/*
 * Keeps the player's chips in a stock list and in one list of sockets for each slot type, and
 * moves them between the two. A socket list is made on first need, as long as the base number and
 * the bought extras together. Taking a chip from stock or unequipping it goes by object address,
 * while the equipping rules compare ids and rarities. Initialize has to run on the loaded record
 * before the rest, so that the count is right and unknown chips have left the sockets. Changes to
 * the chips are saved here, not by the caller.
 */
#include "GameAssets/Scripts/ChipSystem/ChipsData.h"

#include "GameAssets/Scripts/ChipSystem/ChipsBank.h"
#include "GameAssets/Scripts/Common/EnumsManager.h"
#include "GameAssets/Scripts/Common/Lists.h"
#include "GameAssets/Scripts/Global.h"

namespace Kelvarn::inline Chips {

namespace {

using Socket = ChipsData::ChipSlotData;

/// Far above any design. It keeps a damaged count in the save from taking all memory.
constexpr int MostSockets = 100;

bool IsKnown(const std::shared_ptr<Chip>& chip) {
    return static_cast<bool>(Global::ChipsBank()->GetItem(chip->ID));
}

bool HasFreeSocket(const ChipsData::Sockets& sockets) {
    // An empty list counts as having no free socket.
    return !std::ranges::all_of(sockets, &Socket::occupied);
}

template <class Predicate>
bool HoldsAny(const ChipsData::Sockets& sockets, Predicate matches) {
    return std::ranges::any_of(
        sockets, [&](const Socket& socket) { return socket.occupied && matches(*socket.chip); });
}

bool Remove(ChipList& chips, const Chip& chip) {
    // Compares addresses because two chips may share id and rarity. The address is taken first,
    // since the erased entry may be the last owner of the chip.
    const Chip* const address = &chip;
    return std::erase_if(chips, [&](const auto& each) { return each.get() == address; }) > 0;
}

}  // namespace

void ChipsData::ChipSlotData::Describe(Fields& fields) {
    fields("occupied", occupied);
    fields("chip", chip);
}

void ChipsData::EquippedChipsOnSlotData::Describe(Fields& fields) {
    fields("slotType", slotType);
    fields("slots", slots);
}

void ChipsData::InitialChipInfo::Describe(Fields& fields) {
    fields("ChipConfig", ChipConfig);
    fields("Rarity", Rarity);
}

void ChipsData::Describe(Fields& fields) {
    fields("inStockChips", inStockChips);
    fields("equippedChips", equippedChips);
    fields("numberOfOpenedChipSlots", numberOfOpenedChipSlots);
    fields("receivedChips", receivedChips);
    fields("numberOfExtraOpenedChipSlots", numberOfExtraOpenedChipSlots);
}

void ChipsData::Initialize(int numberOfChipSlots) {
    CountOpenedChipSlots(numberOfChipSlots);
    for (EquippedChipsOnSlotData& list : equippedChips) {
        for (Socket& socket : list.slots) {
            // The chip waits in stock, where GetInStockChips leaves it out, and its socket can be
            // used again.
            if (socket.occupied && !IsKnown(socket.chip)) MoveToStock(socket);
        }
    }
    SaveProgress();
}

ChipList ChipsData::GetInStockChips() const {
    return Filtered(inStockChips, IsKnown);
}

ChipList ChipsData::GetEquippedChips() const {
    ChipList chips;
    for (const EquippedChipsOnSlotData& list : equippedChips) {
        for (const Socket& socket : list.slots) {
            // No test against the bank is needed here, as Initialize has moved unknown chips out
            // of the sockets.
            if (socket.occupied) chips.push_back(socket.chip);
        }
    }
    return chips;
}

void ChipsData::OpenExtraChipSlot(int numberOfChipSlots) {
    AddSaturating(numberOfExtraOpenedChipSlots, 1);
    CountOpenedChipSlots(numberOfChipSlots);
    for (const ItemTypes type : EnumsManager::GetAllEnumValues<ItemTypes>()) {
        Sockets& sockets = SetUpSlotDataIfMissing(type);
        // With 5 base sockets and the first extra one, the count is 6: a list of 5 grows to 6,
        // while a list just made by the line above has 6 already and must not get a seventh.
        if (std::ssize(sockets) < numberOfOpenedChipSlots) sockets.emplace_back();
    }
    SaveProgress();
}

std::shared_ptr<Chip> ChipsData::RecieveChip(int id, Chip::RarityType rarity) {
    const auto chip = std::make_shared<Chip>();
    // The id must be one that the bank holds, since its config is read at once.
    chip->Initialize(*Global::ChipsBank()->GetItem(id), rarity);
    inStockChips.push_back(chip);
    AddSaturating(receivedChips, 1);
    SaveProgress();
    Log::Message("Received Chip: {0}", chip->ChipSlot);
    return chip;
}

void ChipsData::DeleteChip(const Chip& chip) {
    // Looked up before the removal, which may destroy the chip that the reference names.
    auto* const list = FindBy(equippedChips, &EquippedChipsOnSlotData::slotType, chip.ChipSlot);
    if (!Remove(inStockChips, chip) && list) {
        const auto socket = std::ranges::find_if(
            list->slots, [&](const Socket& each) { return each.occupied && each.chip->ID == chip.ID; });
        if (socket != list->slots.end()) *socket = {};
    }
    SaveProgress();
}

bool ChipsData::EquipChip(std::shared_ptr<Chip> chip) {
    Sockets& sockets = SetUpSlotDataIfMissing(chip->ChipSlot);
    Socket* target = nullptr;
    for (Socket& socket : sockets) {
        const bool holdsCopy =
            socket.occupied && socket.chip->ID == chip->ID && socket.chip->Rarity <= chip->Rarity;
        // Of several copies, the least rare gives way: an Epic chip takes the place of a Normal
        // copy rather than a Rare one.
        if (holdsCopy && (!target || socket.chip->Rarity < target->chip->Rarity)) target = &socket;
    }

    if (target) {
        MoveToStock(*target);
    } else {
        target = FindBy(sockets, &Socket::occupied, false);
        // Nothing has changed yet at this point, so a refused chip stays where it was.
        if (!target) return false;
    }
    *target = {true, chip};
    // This comes after MoveToStock: when the copy that gave way is this very chip, it has just
    // entered the stock and must leave it again.
    Remove(inStockChips, *chip);
    SaveProgress();
    return true;
}

void ChipsData::UnequipChip(const Chip& chip) {
    auto* const list = FindBy(equippedChips, &EquippedChipsOnSlotData::slotType, chip.ChipSlot);
    if (!list) return;
    const auto socket = std::ranges::find_if(
        list->slots, [&](const Socket& each) { return each.occupied && each.chip.get() == &chip; });
    if (socket == list->slots.end()) return;
    MoveToStock(*socket);
    SaveProgress();
}

bool ChipsData::IsChipCanBeEquipped(const Chip& chip) {
    const Sockets& sockets = SetUpSlotDataIfMissing(chip.ChipSlot);
    if (HoldsAny(sockets, [&](const Chip& held) { return held.ID == chip.ID && held.Rarity >= chip.Rarity; }))
        return false;
    // With full sockets, true means that some chip no rarer could give way. EquipChip displaces
    // only copies with the same id, so for others the caller has to unequip one first, as
    // ChipsManager::ReplaceChip does.
    return HasFreeSocket(sockets) ||
           HoldsAny(sockets, [&](const Chip& held) { return held.Rarity <= chip.Rarity; });
}

bool ChipsData::IsAllChipSlotsFilled(const Chip& chip) const {
    const auto* const list = FindBy(equippedChips, &EquippedChipsOnSlotData::slotType, chip.ChipSlot);
    // A slot type whose list is not made yet counts as not filled, and asking does not make the
    // list.
    return list && !HasFreeSocket(list->slots);
}

bool ChipsData::IsChipRecomendedToBeEquipped(const Chip& chip) {
    if (!IsAllChipSlotsFilled(chip)) return IsChipCanBeEquipped(chip);
    // With full sockets only a better copy is advised: a Rare chip is if its Normal copy is held,
    // but not if some other Normal chip is.
    return HoldsAny(GetEquippedSlots(chip.ChipSlot),
                    [&](const Chip& held) { return held.ID == chip.ID && held.Rarity < chip.Rarity; });
}

ChipsData::Sockets& ChipsData::SetUpSlotDataIfMissing(ItemTypes type) {
    if (auto* const list = FindBy(equippedChips, &EquippedChipsOnSlotData::slotType, type))
        return list->slots;
    // Adding a list may move the others in memory, so a reference to sockets got earlier must not
    // be used after this.
    equippedChips.push_back({type, Sockets(numberOfOpenedChipSlots)});
    SaveProgress();
    return equippedChips.back().slots;
}

void ChipsData::CountOpenedChipSlots(int numberOfChipSlots) {
    // The extra count comes from the save, so it is bounded: with 5 base sockets, a stored -3
    // gives 5 and a stored 5000 gives 105.
    numberOfOpenedChipSlots = numberOfChipSlots + std::clamp(numberOfExtraOpenedChipSlots, 0, MostSockets);
}

void ChipsData::MoveToStock(ChipSlotData& socket) {
    // The socket gets a new placeholder chip in the same step, so its pointer is not left null.
    // Saving is left to the callers.
    inStockChips.push_back(std::exchange(socket, {}).chip);
}

}  // namespace Kelvarn::inline Chips
