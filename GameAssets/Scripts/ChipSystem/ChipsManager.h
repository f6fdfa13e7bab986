#pragma once

#include "GameAssets/Scripts/ChipSystem/ChipsData.h"
#include "GameAssets/Scripts/Common/Singleton.h"

namespace Kelvarn::inline Chips {

/// The rules of chips: receiving, socketing, merging, and the sums that the battle reads.
class ChipsManager final : public Singleton<ChipsManager> {
public:
    static constexpr int ChipsInAMerge = 5;

    void Initialize();

    std::shared_ptr<Chip> Receive(int id, Chip::RarityType rarity);
    void Delete(const Chip& chip);

    /// It does not refuse a second copy of a chip; callers ask IsChipRecomendedToBeEquipped first.
    bool EquipChip(std::shared_ptr<Chip> chip);
    void UnequipChip(const Chip& chip);
    void ReplaceChip(const Chip& chipToReplace, std::shared_ptr<Chip> chip);

    /// Those that are still for sale. One purchase gives every slot type one more socket.
    int GetNumberOfExtraChipSlots() const;
    void BuyExtraChipSlot();

    /// Runs of five in stock that share slot type and rarity, whatever their effects.
    std::vector<ChipList> FindMergeableGroups() const;

    /// Turns each of those into one chip of the next rarity, with the effect of any of the five.
    ChipList ExecuteFastMerge();

    ChipList GetInStockChips() const { return data->GetInStockChips(); }
    ChipList GetEquippedChips() const { return data->GetEquippedChips(); }
    ChipsData::Sockets GetEquippedChipsOfType(ItemTypes slotType) { return data->GetEquippedSlots(slotType); }

    /// The sum of the socketed chips with that effect. The battle multiplies damage by 1 plus this.
    float GetTotalValue(ChipConfig::ChipTypes effectType) const;

    bool IsChipCanBeEquipped(const Chip& chip) { return data->IsChipCanBeEquipped(chip); }
    bool IsAllChipSlotsFilled(const Chip& chip) const { return data->IsAllChipSlotsFilled(chip); }
    bool IsChipRecomendedToBeEquipped(const Chip& chip) { return data->IsChipRecomendedToBeEquipped(chip); }
    bool CanBeRaplaced(const Chip& /*chipToReplace*/, const Chip& /*chip*/) const { return true; }
    bool HasEquipableItems();
    bool HasRecommendedToBeEquippedItems();
    bool HasMergableChips() const { return !FindMergeableGroups().empty(); }

    Ref<const Sprite> GetIconForItemType(ItemTypes type) const;
    Ref<const Sprite> GetChipUIBackSpriteForItemRarity(Chip::RarityType rarity) const;
    Ref<const Sprite> GetChipUIIconForItemRarity(Chip::RarityType rarity) const;
    Ref<const Sprite> GetChipStarUIIconForItemRarity(Chip::RarityType rarity) const;

    Event<> OnRecieveDelete;
    Event<> OnEquip;
    Event<> OnExtraChipSlotOpen;

    // Nothing raises these two.
    Event<Chip&> OnChipUpdated;
    Event<> OnCurrencyChanged;

private:
    Ref<const ChipsParamenters> parameters;
    ChipsData* data = nullptr;
};

}  // namespace Kelvarn::inline Chips
