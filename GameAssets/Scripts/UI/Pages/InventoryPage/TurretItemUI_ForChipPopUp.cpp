/*
 * Keeps the turret config and shows its icon, or clears the picture when the config is null.
 */
#include "GameAssets/Scripts/UI/Pages/InventoryPage/TurretItemUI_ForChipPopUp.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<TurretItemUI_ForChipPopUp> registration;

void TurretItemUI_ForChipPopUp::SetUp(Ref<const TurretConfig> config) {
    turretConfig = config;
    icon->SetSprite(turretConfig ? turretConfig->Icon() : nullptr);
}

}  // namespace Kelvarn::inline UI
