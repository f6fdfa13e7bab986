#pragma once

#include "GameAssets/Scripts/Tutorials/TutorialStartConditionsBase.h"

namespace Kelvarn::inline Tutorials {

/// Whenever the stage chests have been opened while the player holds a warrior chest key.
class OpenChestTutorialStartConditions final : public TutorialStartConditionsBase {
public:
    explicit OpenChestTutorialStartConditions(ETutorialType tutorialType);

    void Dispose() override;
    bool AreConditionsMet() override;
};

}  // namespace Kelvarn::inline Tutorials
