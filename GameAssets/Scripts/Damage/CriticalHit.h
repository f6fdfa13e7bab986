#pragma once

namespace Kelvarn::inline Damage {

/// One hit's damage after the critical roll, which the hero and every turret make alike.
struct CriticalHit {
    /// Critical when a uniform draw in 0..1 is at most `chance`; the damage is then times `multiplier`.
    static CriticalHit Roll(float damage, float chance, float multiplier);

    float damage = 0;
    bool isCritical = false;
};

}  // namespace Kelvarn::inline Damage
