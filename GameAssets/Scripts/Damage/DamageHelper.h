#pragma once

#include "GameAssets/Scripts/Common/Basics.h"
#include "GameAssets/Scripts/Damage/IDamageSource.h"

namespace Kelvarn::inline Enemies {
class Enemy;
}

namespace Kelvarn::inline Damage {

/// The one way by which any hit reaches an enemy: it adds the chips' bonus for the source's type, the enemy's
/// weakness and the boss bonus, shows the number, and keeps totals for each type and for each kind of source.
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

    /// A developer statistic: the damage dealt since the last clear by each kind of source, keyed by its
    /// component class name ("HeroController", "ShootingTurret", ...), in the order first hit. The log's
    /// reset leaves it, so that it can still be read once a stage has ended.
    static const std::vector<std::pair<std::string, float>>& SourceStats() { return SourceTotals; }

private:
    // In the order in which the types were first hit.
    static inline std::vector<std::pair<EDamageType, float>> Stats;
    static inline std::vector<std::pair<std::string, float>> SourceTotals;
    static inline double StartTime = 0;
};

}  // namespace Kelvarn::inline Damage
