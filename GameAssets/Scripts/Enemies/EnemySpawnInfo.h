#pragma once

#include "GameAssets/Scripts/Common/Basics.h"
#include "GameAssets/Scripts/Enemies/EEnemyType.h"

namespace Kelvarn::inline Enemies {

enum class ActionType { Spawn, ChangeInterval, SetHealthMultiplier };

/// One step of a wave script.
struct EnemySpawnInfo {
    void Describe(Fields& fields);

    ActionType Type{};
    ELevelEnemyType EnemyType{};  // For Spawn: the wave slot,
    int Amount = 0;               // and how many.
    float Interval = 0;           // For ChangeInterval: seconds after each enemy from now on.
    float HealthMultiplier = 1;   // For SetHealthMultiplier: the toughness of enemies made from now on.
};

}  // namespace Kelvarn::inline Enemies
