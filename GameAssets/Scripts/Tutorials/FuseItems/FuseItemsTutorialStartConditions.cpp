/*
 * Lets the fusing tutorial start once more than three plays are counted, so at 4 but not at 3, and
 * only while mergeable items are held.
 */
#include "GameAssets/Scripts/Tutorials/FuseItems/FuseItemsTutorialStartConditions.h"

#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Inventory/InventoryManager.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"

namespace Kelvarn::inline Tutorials {

bool FuseItemsTutorialStartConditions::AreConditionsMet() {
    return Global::SavesManager().Plays() > 3 && Global::InventoryManager().HasMergeableItems();
}

}  // namespace Kelvarn::inline Tutorials
