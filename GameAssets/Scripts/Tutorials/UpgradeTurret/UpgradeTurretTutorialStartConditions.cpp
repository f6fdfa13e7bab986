/*
 * Ties the turret trigger to a play count of exactly 2, so a turret that becomes upgradeable at 3
 * no longer sets it off.
 */
#include "GameAssets/Scripts/Tutorials/UpgradeTurret/UpgradeTurretTutorialStartConditions.h"

#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"
#include "GameAssets/Scripts/Turrets/TurretsManager.h"

namespace Kelvarn::inline Tutorials {

bool UpgradeTurretTutorialStartConditions::AreConditionsMet() {
    return Global::SavesManager().Plays() == 2 && Global::TurretsManager().HasUpgradeableTurrets();
}

}  // namespace Kelvarn::inline Tutorials
