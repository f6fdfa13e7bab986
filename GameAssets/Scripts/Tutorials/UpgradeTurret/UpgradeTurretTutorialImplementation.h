#pragma once

#include "GameAssets/Scripts/Tutorials/TutorialFlowBase.h"

namespace Kelvarn::inline Tutorials {

/// The player goes to the turrets and upgrades the first kind that can be upgraded.
class UpgradeTurretTutorialImplementation final : public TutorialFlowBase {
public:
    ETutorialType TutorialType() const override { return ETutorialType::UpgradeTurret; }
    std::vector<std::unique_ptr<ITutorialStep>> TutorialSteps() const override;
};

}  // namespace Kelvarn::inline Tutorials
