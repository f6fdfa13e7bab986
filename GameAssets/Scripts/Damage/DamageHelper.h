#pragma once

#include "GameAssets/Scripts/Common/Basics.h"
#include "GameAssets/Scripts/Damage/IDamageSource.h"

namespace Kelvarn::inline Enemies {
class Enemy;
}

namespace Kelvarn::inline Damage {

/// The one way by which any hit reaches an enemy: it adds the chips' bonus for the source's type, the enemy's
/// weakness and the boss bonus, shows the number, and keeps totals for each type.
class DamageHelper {
public:
    static inline const Color NormalDamageColor{0.75f, 0.75f, 0.75f, 1};
    static inline const Color NormalCriticalDamageColor{1, 235 / 255.0f, 4 / 255.0f, 1};
    static inline const Color BonusDamageColor{1, 1, 1, 1};
    static inline const Color BonusCriticalDamageColor{1, 0.5f, 0, 1};

    /// `damage` holds the source's own damage with its critical multiplier and cards.
    static void DealDamage(const IDamageSource& turret, Enemy& enemy, Vec3 hitPoint, float damage,
                           bool isCritical);

    static void ClearStats();

    /// Logs the totals since the last clear, with the damage a second.
    static void ShowStats(bool reset);

private:
    // In the order in which the types were first hit.
    static inline std::vector<std::pair<EDamageType, float>> Stats;
    static inline double StartTime = 0;
};

}  // namespace Kelvarn::inline Damage
