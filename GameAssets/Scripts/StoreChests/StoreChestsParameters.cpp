/*
 * Holds the chest settings and draws the rarities of the chips in a chest. GetRandomChipRarity
 * decides for each chip whether the guarantee is due, updates the saved count and passes the
 * lowest permitted rarity to the weighted draw. The same weights also give the percentages that
 * are shown.
 */
#include "GameAssets/Scripts/StoreChests/StoreChestsParameters.h"

#include <array>
#include <cmath>
#include <numeric>

namespace Kelvarn::inline StoreChests {

namespace {

// The order must follow the numbers of Chip::RarityType, since the draw uses a rarity's number as
// its index here.
std::array<float, 5> WeightsOf(const StoreChestsParameters::RarityChipChance& chances) {
    return {chances.NormalChip, chances.GoodChip, chances.RareChip, chances.EpicChip, chances.LegendaryChip};
}

}  // namespace

void StoreChestsParameters::RarityChipChance::Describe(Fields& fields) {
    fields("NormalChip", NormalChip);
    fields("GoodChip", GoodChip);
    fields("RareChip", RareChip);
    fields("EpicChip", EpicChip);
    fields("LegendaryChip", LegendaryChip);
}

float StoreChestsParameters::RarityChipChance::GetNormalized(float value) const {
    // A weight of 1 in a total of 3 gives 3333.3, which rounds to 3333 and comes out as 33.33. If
    // all weights are 0 the result is 0 rather than a division by zero.
    return Total() > 0 ? std::nearbyint(value / Total() * 100 * 100) / 100 : 0;
}

void StoreChestsParameters::StoreChest::Describe(Fields& fields) {
    fields("ChestName", ChestName);
    fields("Openx1Price", Openx1Price);
    fields("Openx10Price", Openx10Price);
    fields("timesTillHighRarityChip", timesTillHighRarityChip);
    fields("minRarity", minRarity);
    fields("rarityChipChances", rarityChipChances);
    fields("chestKeyType", chestKeyType);

    const auto [least, most] = std::ranges::minmax(WeightsOf(rarityChipChances));
    // The weights need not add up to 100, as both the draw and the percentages divide by their own
    // total.
    fields.Require(least >= 0 && most <= 100, "rarityChipChances", "each must be from 0 to 100");
}

void StoreChestsParameters::Describe(Fields& fields) {
    fields("WarriorChest", WarriorChest);
    fields("GloryChest", GloryChest);
}

std::vector<Reward> StoreChestsParameters::GetRandomChipRarity(
    int numberOfRewards, StoreChestsData::StoreChestsSaveData& storeChestsSaveData,
    const StoreChest& chestData) {
    std::vector<Reward> rewards;
    for (int i = 0; i < numberOfRewards; ++i) {
        Chip::RarityType lowest = Chip::RarityType::Normal;
        // With timesTillHighRarityChip at 10, ten ordinary chips bring the count down to 0 and the
        // next one is guaranteed. That chip sets the count back to 10 without spending any of it.
        // The test runs for each chip, so the guarantee can fall in the middle of a multiple
        // opening.
        if (storeChestsSaveData.IsHighRarityChipTime()) {
            storeChestsSaveData.ChangeOpensLeft(chestData.timesTillHighRarityChip);
            lowest = chestData.minRarity;
        } else {
            storeChestsSaveData.SpendOpenTimes(1);
        }
        rewards.push_back({.Type = ERewardType::RandomChip,
                           .ChipRarity = GetRandomChipRarityWithMin(chestData.rarityChipChances, lowest),
                           .Amount = 1});
    }
    return rewards;
}

Chip::RarityType StoreChestsParameters::GetRandomChipRarityWithMin(const RarityChipChance& chances,
                                                                   Chip::RarityType minRarity) {
    const auto weights = WeightsOf(chances);
    const int lowest = static_cast<int>(minRarity);
    // Rarities below the lowest are left out and the others share the whole range. With weights
    // 60, 25, 10, 4, 1 and a lowest index of 2, the total is 15; a draw of 12 passes 10 and stops
    // below 14, at index 3.
    const float total = std::accumulate(weights.begin() + lowest, weights.end(), 0.0f);
    // Without any weight from the lowest rarity upwards there is nothing to draw from, so the
    // guarantee itself is the answer.
    if (total <= 0) return minRarity;

    const float draw = Random.Range(0.0f, total);
    float sum = 0;
    for (int rarity = lowest; rarity < std::ssize(weights); ++rarity) {
        sum += weights[rarity];
        // The comparison is strict so that a rarity of weight 0 cannot be picked, even by a draw
        // of 0.
        if (draw < sum) return static_cast<Chip::RarityType>(rarity);
    }
    // Reached just when the draw is not below the full sum.
    return Chip::RarityType::Legendary;
}

}  // namespace Kelvarn::inline StoreChests
