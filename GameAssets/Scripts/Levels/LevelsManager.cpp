/*
 * Binds the manager to the save's stage records; Initialize must run before the other methods,
 * which go through that pointer.
 */
#include "GameAssets/Scripts/Levels/LevelsManager.h"

#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Levels/LevelsParameters.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"

namespace Kelvarn::inline Levels {

void LevelsManager::Initialize() {
    parameters = Global::LevelsParameters();
    data = &Global::SavesManager().LevelsData();
}

}  // namespace Kelvarn::inline Levels
