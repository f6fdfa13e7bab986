#pragma once

namespace Kelvarn::inline Damage {

enum class EDamageType { Physical, Fire, Energy, Ice, Normal = 100 };

}  // namespace Kelvarn::inline Damage
