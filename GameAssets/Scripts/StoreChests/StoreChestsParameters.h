#pragma once

#include "GameAssets/Scripts/Common/ParametersAsset.h"
#include "GameAssets/Scripts/Rewards/Reward.h"
#include "GameAssets/Scripts/StoreChests/StoreChestsData.h"

namespace Kelvarn::inline StoreChests {

class StoreChestsParameters final : public ParametersAsset<StoreChestsParameters> {
public:
    /// The weights of the rarities.
    struct RarityChipChance {
        void Describe(Fields& fields);

        float Total() const { return NormalChip + GoodChip + RareChip + EpicChip + LegendaryChip; }

        // As shown, to two decimals. They do not describe the guaranteed chip.
        float NormalChancePercent() const { return GetNormalized(NormalChip); }
        float GoodChancePercent() const { return GetNormalized(GoodChip); }
        float RareChancePercent() const { return GetNormalized(RareChip); }
        float EpicChancePercent() const { return GetNormalized(EpicChip); }
        float LegendaryChancePercent() const { return GetNormalized(LegendaryChip); }
        float GetNormalized(float value) const;

        float NormalChip = 0;
        float GoodChip = 0;
        float RareChip = 0;
        float EpicChip = 0;
        float LegendaryChip = 0;
    };

    struct StoreChest {
        void Describe(Fields& fields);

        std::string ChestName = "Warrior Chest";

        // In gems, for a player without keys.
        int Openx1Price = 50;
        int Openx10Price = 50;

        /// After so many chips comes one of `minRarity` or better.
        int timesTillHighRarityChip = 10;
        Chip::RarityType minRarity{};

        RarityChipChance rarityChipChances;
        ECurrencyType chestKeyType{};
    };

    void Describe(Fields& fields) override;

    /// Draws the rarities of so many chips and counts them towards the guarantee. The caller converts and
    /// grants them.
    static std::vector<Reward> GetRandomChipRarity(int numberOfRewards,
                                                   StoreChestsData::StoreChestsSaveData& storeChestsSaveData,
                                                   const StoreChest& chestData);

    StoreChest WarriorChest;
    StoreChest GloryChest;

private:
    static Chip::RarityType GetRandomChipRarityWithMin(const RarityChipChance& chances,
                                                       Chip::RarityType minRarity);
};

}  // namespace Kelvarn::inline StoreChests
