/*
 * Makes one random draw per hit: 10 damage with multiplier 2 becomes 20 when critical and stays 10
 * otherwise.
 */
#include "GameAssets/Scripts/Damage/CriticalHit.h"

#include "GameAssets/Scripts/Common/Basics.h"

namespace Kelvarn::inline Damage {

CriticalHit CriticalHit::Roll(float damage, float chance, float multiplier) {
    const bool isCritical = Random.Value() <= chance;
    return {.damage = isCritical ? damage * multiplier : damage, .isCritical = isCritical};
}

}  // namespace Kelvarn::inline Damage
