#pragma once

#include "GameAssets/Scripts/ChipSystem/ChipConfig.h"
#include "GameAssets/Scripts/Saves/SavedRecord.h"

namespace Kelvarn::inline Chips {

/// The player's chips, and the sockets that each slot type has whatever item is worn in it. A chip whose id
/// is not in the bank stays in the save, but counts for nothing and is not listed.
class ChipsData {
public:
    struct ChipSlotData {
        void Describe(Fields& fields);

        bool occupied = false;
        std::shared_ptr<Chip> chip = std::make_shared<Chip>();  // In an empty socket, one of id 0.
    };
    using Sockets = std::vector<ChipSlotData>;

    struct EquippedChipsOnSlotData {
        void Describe(Fields& fields);

        ItemTypes slotType{};
        Sockets slots;
    };

    struct InitialChipInfo {
        void Describe(Fields& fields);

        Ref<const Chips::ChipConfig> ChipConfig;
        Chip::RarityType Rarity{};
    };

    void Describe(Fields& fields);

    /// Sets the length of socket lists that are yet to be made, and frees the sockets of unknown chips.
    void Initialize(int numberOfChipSlots);

    /// In the order of their arrival.
    ChipList GetInStockChips() const;
    ChipList GetEquippedChips() const;

    /// The sockets of a slot type, which are made on first need.
    const Sockets& GetEquippedSlots(ItemTypes type) { return SetUpSlotDataIfMissing(type); }

    /// All that were ever received, also from merging.
    int ReceivedChips() const { return receivedChips; }

    int NumberOfExtraOpenedChipSlots() const { return numberOfExtraOpenedChipSlots; }
    void OpenExtraChipSlot(int numberOfChipSlots);

    std::shared_ptr<Chip> RecieveChip(int id, Chip::RarityType rarity);
    void DeleteChip(const Chip& chip);

    /// Into the place of a copy that is no better, or else a free socket. Returns false when there is
    /// neither.
    bool EquipChip(std::shared_ptr<Chip> chip);
    void UnequipChip(const Chip& chip);

    /// Whether there is a socket for it, if need be by giving up a chip that is no rarer.
    bool IsChipCanBeEquipped(const Chip& chip);
    bool IsAllChipSlotsFilled(const Chip& chip) const;

    /// Whether equipping it is a plain gain.
    bool IsChipRecomendedToBeEquipped(const Chip& chip);

private:
    Sockets& SetUpSlotDataIfMissing(ItemTypes type);
    void CountOpenedChipSlots(int numberOfChipSlots);
    void MoveToStock(ChipSlotData& socket);

    ChipList inStockChips;
    std::vector<EquippedChipsOnSlotData> equippedChips;
    int numberOfOpenedChipSlots = 5;
    int receivedChips = 0;
    int numberOfExtraOpenedChipSlots = 0;
};

}  // namespace Kelvarn::inline Chips
