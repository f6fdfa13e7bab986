#pragma once

#include "GameAssets/Scripts/Turrets/TurretConfig.h"

namespace Kelvarn::inline Turrets {

/// Its order is that of every list of turret kinds.
class TurretsBank final : public DataBanks::DataBank<TurretsBank, TurretConfig> {};

}  // namespace Kelvarn::inline Turrets
