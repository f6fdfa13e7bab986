#pragma once

#include "GameAssets/Scripts/Tutorials/LobbyTutorialStartConditions.h"

namespace Kelvarn::inline Tutorials {

/// In the lobby after the second played stage, when a turret kind can be upgraded.
class UpgradeTurretTutorialStartConditions final : public LobbyTutorialStartConditions {
public:
    using LobbyTutorialStartConditions::LobbyTutorialStartConditions;

    bool AreConditionsMet() override;
};

}  // namespace Kelvarn::inline Tutorials
