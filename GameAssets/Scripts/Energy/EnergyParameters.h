/*
 * Holds the designer's settings for energy, read-only to the rest of the game: how it regenerates,
 * what a first run starts with, what a stage costs and what the popup offers.
 */
#pragma once

#include "GameAssets/Scripts/Common/ParametersAsset.h"

namespace Kelvarn::inline Energy {

class EnergyParameters final : public ParametersAsset<EnergyParameters> {
public:
    void Describe(Fields& fields) override;

    /// Only regeneration stops there.
    int MaxEnergy() const { return maxEnergy; }
    // Granted by EnergyManager::Initialize while the saved regeneration clock is still 0;
    // maxEnergy does not cap it there.
    int InitialEnergy() const { return initialEnergy; }
    int GameStartCost() const { return gameStartCost; }

    /// Seconds for one unit.
    int RegenerationInterval() const { return regenerationInterval; }

    // The two offers of the energy popup.
    int EnergyAmountForHard() const { return energyAmountForHard; }
    int EnergyAmountForFree() const { return energyAmountForFree; }
    int HardPrice() const { return hardPrice; }
    int FreeEnergyIntervalForAd() const { return freeEnergyIntervalForAd; }

private:
    int maxEnergy = 0;
    int initialEnergy = 0;
    int gameStartCost = 0;
    // The default fails the check in Describe, so the data has to supply a value above 0.
    int regenerationInterval = 0;
    int energyAmountForHard = 0;
    int energyAmountForFree = 0;
    int hardPrice = 0;
    int freeEnergyIntervalForAd = 0;
};

}  // namespace Kelvarn::inline Energy
