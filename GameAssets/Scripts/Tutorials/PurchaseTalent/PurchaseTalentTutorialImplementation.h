#pragma once

#include "GameAssets/Scripts/Tutorials/TutorialFlowBase.h"

namespace Kelvarn::inline Tutorials {

/// The player goes to the hero page and buys the first talent.
class PurchaseTalentTutorialImplementation final : public TutorialFlowBase {
public:
    ETutorialType TutorialType() const override { return ETutorialType::PurchaseTalent; }
    std::vector<std::unique_ptr<ITutorialStep>> TutorialSteps() const override;
};

}  // namespace Kelvarn::inline Tutorials
