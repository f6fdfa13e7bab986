/*
 * Names the fields of a wave step for its data; all are listed, whatever the step's type.
 */
#include "GameAssets/Scripts/Enemies/EnemySpawnInfo.h"

namespace Kelvarn::inline Enemies {

void EnemySpawnInfo::Describe(Fields& fields) {
    fields("Type", Type);
    fields("EnemyType", EnemyType);
    fields("Amount", Amount);
    fields("Interval", Interval);
    fields("HealthMultiplier", HealthMultiplier);
}

}  // namespace Kelvarn::inline Enemies
