#pragma once

#include "GameAssets/Scripts/Tutorials/LobbyTutorialStartConditions.h"

namespace Kelvarn::inline Tutorials {

/// In the lobby after the third played stage, when a talent can be bought.
class PurchaseTalentTutorialStartConditions final : public LobbyTutorialStartConditions {
public:
    using LobbyTutorialStartConditions::LobbyTutorialStartConditions;

    bool AreConditionsMet() override;
};

}  // namespace Kelvarn::inline Tutorials
