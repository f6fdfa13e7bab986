#pragma once

#include "GameAssets/Scripts/Tutorials/LobbyTutorialStartConditions.h"

namespace Kelvarn::inline Tutorials {

/// In the lobby after the first played stage, when there is an item to equip.
class InventoryTutorialStartConditions final : public LobbyTutorialStartConditions {
public:
    using LobbyTutorialStartConditions::LobbyTutorialStartConditions;

    bool AreConditionsMet() override;
};

}  // namespace Kelvarn::inline Tutorials
