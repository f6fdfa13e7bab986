#pragma once

#include "GameAssets/Scripts/Tutorials/TutorialFlowBase.h"

namespace Kelvarn::inline Tutorials {

/// After the stage chests, the player goes to the store and opens a warrior chest with the key.
class OpenChestTutorialImplementation final : public TutorialFlowBase {
public:
    ETutorialType TutorialType() const override { return ETutorialType::OpenChest; }
    std::vector<std::unique_ptr<ITutorialStep>> TutorialSteps() const override;
};

}  // namespace Kelvarn::inline Tutorials
