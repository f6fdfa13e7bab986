/*
 * Loads a stage's wave slots with their enemy kinds and looks one up; the pointer handed out
 * points into the Enemies list itself.
 */
#include "GameAssets/Scripts/Levels/LevelEnemiesInfo.h"

namespace Kelvarn::inline Levels {

void LevelEnemyInfo::Describe(Fields& fields) {
    fields("Type", Type);
    fields("Enemy", Enemy, Optional);
}

const LevelEnemyInfo* LevelEnemiesInfo::GetEnemyInfo(ELevelEnemyType type) const {
    const auto found = std::ranges::find(Enemies, type, &LevelEnemyInfo::Type);
    return found == Enemies.end() ? nullptr : &*found;
}

}  // namespace Kelvarn::inline Levels
