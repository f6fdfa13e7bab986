/*
 * Binds the hero's base numbers to named asset fields and states the limits that the hero's code
 * relies on.
 */
#include "GameAssets/Scripts/Heroes/HeroParameters.h"

namespace Kelvarn::inline Heroes {

void HeroParameters::Describe(Fields& fields) {
    fields("initialHealth", initialHealth);
    fields("initialDamage", initialDamage);
    fields("fireRate", fireRate);
    fields("initialBulletsExplosionRadius", initialBulletsExplosionRadius);
    fields("criticalChance", criticalChance);
    fields("criticalDamage", criticalDamage);
    fields("maxLevel", maxLevel);
    fields("levelsXP", levelsXP);
    fields.Require(initialHealth > 0, "initialHealth", "must be above 0");
    // This is the wait between shots, and cards divide it, so zero would leave the firing loop
    // without a pause.
    fields.Require(fireRate > 0, "fireRate", "must be above 0");
    fields.Require(maxLevel >= 1, "maxLevel", "must be 1 or more");
    // NeededXP reads the last entry for high levels, so there must be one.
    fields.Require(!levelsXP.empty() && std::ranges::all_of(levelsXP, [](int xp) { return xp > 0; }),
                   "levelsXP", "needs a need above 0 for each level");
}

}  // namespace Kelvarn::inline Heroes
