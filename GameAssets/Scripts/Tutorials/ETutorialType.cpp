/*
 * Maps each tutorial to the two objects that run it, its start conditions and its flow of steps,
 * and passes questions about completion on to the saved tutorial data. Both factories build a new
 * object on each call and hand its ownership to the caller. No state is kept here.
 */
#include "GameAssets/Scripts/Tutorials/ETutorialType.h"

#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"
#include "GameAssets/Scripts/Tutorials/FuseItems/FuseItemsTutorialImplementation.h"
#include "GameAssets/Scripts/Tutorials/FuseItems/FuseItemsTutorialStartConditions.h"
#include "GameAssets/Scripts/Tutorials/Inventory/InventoryTutorialImplementation.h"
#include "GameAssets/Scripts/Tutorials/Inventory/InventoryTutorialStartConditions.h"
#include "GameAssets/Scripts/Tutorials/OpenChest/OpenChestTutorialImplementation.h"
#include "GameAssets/Scripts/Tutorials/OpenChest/OpenChestTutorialStartConditions.h"
#include "GameAssets/Scripts/Tutorials/PurchaseTalent/PurchaseTalentTutorialImplementation.h"
#include "GameAssets/Scripts/Tutorials/PurchaseTalent/PurchaseTalentTutorialStartConditions.h"
#include "GameAssets/Scripts/Tutorials/UpgradeTurret/UpgradeTurretTutorialImplementation.h"
#include "GameAssets/Scripts/Tutorials/UpgradeTurret/UpgradeTurretTutorialStartConditions.h"

namespace Kelvarn::inline Tutorials::inline TutorialTypeExtansions {

bool IsCompleted(ETutorialType tutorialType) {
    return Global::SavesManager().TutorialsData().IsCompleted(tutorialType);
}

// It can be called again for a tutorial that is already completed: TurretsData::UpgradeTurret
// calls it after each upgrade that goes through, not just the first.
void SetCompleted(ETutorialType tutorialType) {
    Global::SavesManager().TutorialsData().CompleteTutorial(tutorialType);
}

// The switch has no default, so compilers that check enum switches can warn when a new tutorial
// lacks a case. The type is passed on to the conditions, whereas the implementations below are
// built without it.
std::unique_ptr<TutorialStartConditionsBase> GetStartConditions(ETutorialType tutorialType) {
    switch (tutorialType) {
        case ETutorialType::Inventory:
            return std::make_unique<InventoryTutorialStartConditions>(tutorialType);
        case ETutorialType::UpgradeTurret:
            return std::make_unique<UpgradeTurretTutorialStartConditions>(tutorialType);
        case ETutorialType::FuseItems:
            return std::make_unique<FuseItemsTutorialStartConditions>(tutorialType);
        case ETutorialType::PurchaseTalent:
            return std::make_unique<PurchaseTalentTutorialStartConditions>(tutorialType);
        case ETutorialType::OpenChest:
            return std::make_unique<OpenChestTutorialStartConditions>(tutorialType);
    }
    // Reached only by a value outside the enumerators, such as one cast from a stray integer;
    // callers have to check for null.
    return nullptr;
}

// Keep its cases in step with GetStartConditions: a tutorial listed there but not here could have
// its conditions met and still get no steps to run.
std::unique_ptr<TutorialFlowBase> GetImplementation(ETutorialType tutorialType) {
    switch (tutorialType) {
        case ETutorialType::Inventory: return std::make_unique<InventoryTutorialImplementation>();
        case ETutorialType::UpgradeTurret: return std::make_unique<UpgradeTurretTutorialImplementation>();
        case ETutorialType::FuseItems: return std::make_unique<FuseItemsTutorialImplementation>();
        case ETutorialType::PurchaseTalent: return std::make_unique<PurchaseTalentTutorialImplementation>();
        case ETutorialType::OpenChest: return std::make_unique<OpenChestTutorialImplementation>();
    }
    return nullptr;
}

}  // namespace Kelvarn::inline Tutorials::inline TutorialTypeExtansions
