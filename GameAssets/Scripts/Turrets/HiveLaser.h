#pragma once

#include "GameAssets/Scripts/Common/Basics.h"

namespace Kelvarn::inline Turrets {

/// Marks the sting of a drone, from which its bullets leave. It has no behaviour of its own.
class HiveLaser final : public Component {};

}  // namespace Kelvarn::inline Turrets
