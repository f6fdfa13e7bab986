#pragma once

#include "GameAssets/Scripts/Tutorials/LobbyTutorialStartConditions.h"

namespace Kelvarn::inline Tutorials {

/// In the lobby from the fourth played stage on, when three like items can be fused.
class FuseItemsTutorialStartConditions final : public LobbyTutorialStartConditions {
public:
    using LobbyTutorialStartConditions::LobbyTutorialStartConditions;

    bool AreConditionsMet() override;
};

}  // namespace Kelvarn::inline Tutorials
