/*
 * Ties the inventory trigger to a play count of exactly 1, so at 2 it no longer holds, even if an
 * equipable item turns up then.
 */
#include "GameAssets/Scripts/Tutorials/Inventory/InventoryTutorialStartConditions.h"

#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Inventory/InventoryManager.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"

namespace Kelvarn::inline Tutorials {

bool InventoryTutorialStartConditions::AreConditionsMet() {
    return Global::SavesManager().Plays() == 1 && Global::InventoryManager().HasEquipableItems();
}

}  // namespace Kelvarn::inline Tutorials
