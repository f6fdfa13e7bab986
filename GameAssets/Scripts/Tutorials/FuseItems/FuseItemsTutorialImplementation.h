#pragma once

#include "GameAssets/Scripts/Tutorials/TutorialFlowBase.h"

namespace Kelvarn::inline Tutorials {

/// The player opens the fusing screen from the inventory, picks the three candidates from the third to the
/// first, and fuses them.
class FuseItemsTutorialImplementation final : public TutorialFlowBase {
public:
    ETutorialType TutorialType() const override { return ETutorialType::FuseItems; }
    std::vector<std::unique_ptr<ITutorialStep>> TutorialSteps() const override;
};

}  // namespace Kelvarn::inline Tutorials
