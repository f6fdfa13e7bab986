#pragma once

#include "GameAssets/Scripts/Tutorials/TutorialFlowBase.h"

namespace Kelvarn::inline Tutorials {

/// The player opens the stage chests, takes the first chest, goes to the inventory, opens the first item in
/// stock, upgrades it and equips it.
class InventoryTutorialImplementation final : public TutorialFlowBase {
public:
    ETutorialType TutorialType() const override { return ETutorialType::Inventory; }
    std::vector<std::unique_ptr<ITutorialStep>> TutorialSteps() const override;
};

}  // namespace Kelvarn::inline Tutorials
