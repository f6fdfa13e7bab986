/*
 * Stands between the game and the saved turret records and blueprints, and raises events after
 * changes so that listeners can refresh. Initialize has to run before anything that reads a
 * record, since data is null until then.
 */
#include "GameAssets/Scripts/Turrets/TurretsManager.h"

#include "GameAssets/Scripts/Common/Lists.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"
#include "GameAssets/Scripts/Turrets/TurretsBank.h"

namespace Kelvarn::inline Turrets {

void TurretsManager::Initialize() {
    data = &Global::SavesManager().TurretsData();
    data->Initialize();
}

void TurretsManager::UpgradeTurret(TurretItem& item) {
    data->UpgradeTurret(item);
    OnUpdate.Raise();
    OnBlueprintsChange.Raise();
}

bool TurretsManager::HasUpgradeableTurrets() {
    // Only unlocked kinds are asked, so a locked kind with enough blueprints does not count.
    return std::ranges::any_of(GetUnlockedTurrets(),
                               [&](const auto& config) { return IsCanBeUpgraded(*GetTurretItem(config)); });
}

void TurretsManager::AddBlueprints(const TurretConfig& turret, int amount) {
    Global::SavesManager().TurretsBlueprintsData().Add(turret.ID(), amount);
    OnBlueprintsChange.Raise();
}

bool TurretsManager::IsTurretUnlocked(const TurretConfig& config) const {
    return Global::SavesManager().NextLevelOf(false) >= config.UnlockLvl();
}

std::vector<Ref<const TurretConfig>> TurretsManager::GetUnlockedTurrets() {
    return Filtered(Global::TurretsBank()->Items(),
                    [&](const auto& config) { return GetTurretItem(config)->GetIsTurretUnlocked(); });
}

bool TurretsManager::IsCardAvailable(const CardConfig& card) {
    const Ref<const TurretConfig> turret = card.Turret();
    if (!turret) return true;
    // The level of a gate is one above the stored Level: a card gated at 3 opens once the record's
    // Level is 2. A card that its turret does not list has no gate and is available, as is a card
    // without a turret.
    const auto* const gate = FindBy(turret->TurretCardUpgrades(), &TurretConfig::TurretCardUpgrade::Card,
                                    Ref<const CardConfig>(card));
    return !gate || GetTurretItem(turret)->Level >= gate->Level - 1;
}

}  // namespace Kelvarn::inline Turrets
