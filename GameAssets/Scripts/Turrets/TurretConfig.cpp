/*
 * Ties the fields of a turret kind, its level steps and its card unlocks to the names they are
 * described under. The kind's own description runs the base item's first, then adds its fields.
 */
#include "GameAssets/Scripts/Turrets/TurretConfig.h"

namespace Kelvarn::inline Turrets {

void TurretConfig::UpgradeStep::Describe(Fields& fields) {
    fields("attack", attack);
    fields("price", price);
    fields("blueprint", blueprint);
}

void TurretConfig::TurretCardUpgrade::Describe(Fields& fields) {
    fields("Description", Description);
    fields("Level", Level);
    fields("Card", Card);
}

void TurretConfig::Describe(Fields& fields) {
    DataBankItem::Describe(fields);
    fields("title", title);
    fields("description", description);
    fields("icon", icon);
    fields("simpleIcon", simpleIcon);
    fields("unlockLvl", unlockLvl);
    fields("damageType", damageType);
    fields("upgradeSteps", upgradeSteps);
    fields("turretCardUpgrades", turretCardUpgrades);
    // A turret's damage is read from a step, so even level 0 needs one.
    fields.Require(!upgradeSteps.empty(), "upgradeSteps", "needs at least one");
}

}  // namespace Kelvarn::inline Turrets
