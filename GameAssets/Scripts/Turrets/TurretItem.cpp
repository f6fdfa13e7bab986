/*
 * Keeps a player's progress as an ID and a level, and looks up the numbers in the bank's config
 * each time. Methods that read the config use it at once, so the ID must still be in the bank.
 */
#include "GameAssets/Scripts/Turrets/TurretItem.h"

#include "GameAssets/Scripts/Common/Lists.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Turrets/TurretsBank.h"
#include "GameAssets/Scripts/Turrets/TurretsManager.h"

namespace Kelvarn {

void TurretItem::Describe(Fields& fields) {
    fields("ID", ID);
    fields("Level", Level);
    fields("isUnlocked", isUnlocked);
}

void TurretItem::Initialize(const TurretConfig& config) {
    ID = config.ID();
    Level = 0;
}

Ref<const TurretConfig> TurretItem::Config() const {
    return Global::TurretsBank()->GetItem(ID);
}

bool TurretItem::GetIsTurretUnlocked() {
    // Only a yes is kept; a no is asked again on the next call.
    if (!isUnlocked) isUnlocked = Global::TurretsManager().IsTurretUnlocked(*Config());
    return isUnlocked;
}

int TurretItem::GetCurLevelAttack() const {
    return Nearest(Config()->UpgradeSteps(), Level).attack;
}

const TurretConfig::UpgradeStep& TurretItem::GetNextUpgradeStepParameters() const {
    // Widened before adding, so the largest int level cannot overflow.
    return Nearest(Config()->UpgradeSteps(), Level + std::int64_t{1});
}

bool TurretItem::CheckIsLastLevel() const {
    // With 5 steps the last level is 4, and any level above it counts as last too.
    return Level >= std::ssize(Config()->UpgradeSteps()) - 1;
}

}  // namespace Kelvarn
