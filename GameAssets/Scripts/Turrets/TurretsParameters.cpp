/*
 * Binds the shared turret values to their field names and requires the critical chance to be a
 * fraction: 0.25 passes, while 25 fails the check.
 */
#include "GameAssets/Scripts/Turrets/TurretsParameters.h"

namespace Kelvarn::inline Turrets {

void TurretsParameters::Describe(Fields& fields) {
    fields("criticalChance", criticalChance);
    fields("criticalDamageMultiplier", criticalDamageMultiplier);
    fields("killsForBlueprint", killsForBlueprint);
    fields("initialBlueprints", initialBlueprints);
    fields.Require(criticalChance >= 0 && criticalChance <= 1, "criticalChance", "must lie in 0..1");
}

}  // namespace Kelvarn::inline Turrets
