#pragma once

namespace Kelvarn::inline Enemies {

enum class EEnemyType { Normal, MiniBoss, Boss };

/// The places in a wave script, which each stage fills with enemy kinds of its own.
enum class ELevelEnemyType { Normal1, Normal2, Attacker, MiniBoss, Boss };

}  // namespace Kelvarn::inline Enemies
