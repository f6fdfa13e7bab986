/*
 * Checks for a key at each StageChestOpened event instead of when the lobby shows. No play count
 * is involved, so the tutorial can still begin late in the game.
 */
#include "GameAssets/Scripts/Tutorials/OpenChest/OpenChestTutorialStartConditions.h"

#include "GameAssets/Scripts/Economy/ECurrencyType.h"
#include "GameAssets/Scripts/EventBus.h"

namespace Kelvarn::inline Tutorials {

OpenChestTutorialStartConditions::OpenChestTutorialStartConditions(ETutorialType tutorialType)
    : TutorialStartConditionsBase(tutorialType) {
    EventBus::StageChestOpened.Add(this, &OpenChestTutorialStartConditions::CheckConditions);
}

void OpenChestTutorialStartConditions::Dispose() {
    EventBus::StageChestOpened.Remove(this);
}

bool OpenChestTutorialStartConditions::AreConditionsMet() {
    // One key is enough; at 0 this event reports nothing.
    return GetAmount(ECurrencyType::WarriorChestKey) > 0;
}

}  // namespace Kelvarn::inline Tutorials
