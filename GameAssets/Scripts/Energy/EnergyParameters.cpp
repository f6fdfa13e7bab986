/*
 * Ties the energy settings to their data keys and checks the regeneration interval.
 */
#include "GameAssets/Scripts/Energy/EnergyParameters.h"

namespace Kelvarn::inline Energy {

void EnergyParameters::Describe(Fields& fields) {
    fields("maxEnergy", maxEnergy);
    fields("initialEnergy", initialEnergy);
    fields("gameStartCost", gameStartCost);
    fields("regenerationInterval", regenerationInterval);
    fields("energyAmountForHard", energyAmountForHard);
    fields("energyAmountForFree", energyAmountForFree);
    fields("hardPrice", hardPrice);
    fields("freeEnergyIntervalForAd", freeEnergyIntervalForAd);
    // EnergyManager::Regenerate divides elapsed seconds by this value and grants nothing when it
    // is 0 or less.
    fields.Require(regenerationInterval > 0, "regenerationInterval", "must be above 0");
}

}  // namespace Kelvarn::inline Energy
