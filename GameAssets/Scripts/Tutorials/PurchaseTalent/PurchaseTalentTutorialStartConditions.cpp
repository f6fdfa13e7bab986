/*
 * Ties the talent trigger to a play count of exactly 3; the talents are asked only then, as the
 * count is compared first.
 */
#include "GameAssets/Scripts/Tutorials/PurchaseTalent/PurchaseTalentTutorialStartConditions.h"

#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"
#include "GameAssets/Scripts/Talents/TalentsManager.h"

namespace Kelvarn::inline Tutorials {

bool PurchaseTalentTutorialStartConditions::AreConditionsMet() {
    return Global::SavesManager().Plays() == 3 && Global::TalentsManager().CanPurchase();
}

}  // namespace Kelvarn::inline Tutorials
