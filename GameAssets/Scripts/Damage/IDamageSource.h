#pragma once

#include "GameAssets/Scripts/Damage/EDamageType.h"

namespace Kelvarn::inline Damage {

/// Whatever deals damage in its own name: the hero and each kind of turret.
class IDamageSource {
public:
    virtual ~IDamageSource() = default;
    virtual EDamageType DamageType() const = 0;
};

}  // namespace Kelvarn::inline Damage
