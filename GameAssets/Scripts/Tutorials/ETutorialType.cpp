#include "GameAssets/Scripts/Tutorials/ETutorialType.h"

#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"

namespace Kelvarn::inline Tutorials::inline TutorialTypeExtansions {

bool IsCompleted(ETutorialType tutorialType) {
    return Global::SavesManager().TutorialsData().IsCompleted(tutorialType);
}

void SetCompleted(ETutorialType tutorialType) {
    Global::SavesManager().TutorialsData().CompleteTutorial(tutorialType);
}

}  // namespace Kelvarn::inline Tutorials::inline TutorialTypeExtansions
