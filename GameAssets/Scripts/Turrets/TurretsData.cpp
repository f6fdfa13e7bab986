/*
 * Keeps a saved record for each turret kind, found by the config's ID, and raises its level in
 * exchange for soft currency and blueprints. GetTurretItem creates a missing record, so Initialize
 * only has to ask for each kind of the bank. An upgrade is paid for, applied and saved before the
 * event tells others about it.
 */
#include "GameAssets/Scripts/Turrets/TurretsData.h"

#include "GameAssets/Scripts/Common/Lists.h"
#include "GameAssets/Scripts/EventBus.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"
#include "GameAssets/Scripts/Turrets/TurretsBank.h"
#include "GameAssets/Scripts/Tutorials/ETutorialType.h"

namespace Kelvarn::inline Turrets {

void TurretsData::Initialize() {
    for (const Ref<const TurretConfig>& config : Global::TurretsBank()->Items()) GetTurretItem(config);
}

std::shared_ptr<TurretItem> TurretsData::CreateAndAddNewTurret(const TurretConfig& config) {
    Log::Message("Add TurretItem for turretID = {0}", config.ID());
    // The record is filled from its config before SaveProgress, so that no blank record is saved.
    turrets.emplace_back(std::make_shared<TurretItem>())->Initialize(config);
    SaveProgress();
    return turrets.back();
}

std::shared_ptr<TurretItem> TurretsData::GetTurretItem(Ref<const TurretConfig> config) {
    if (!config) {
        Log::Error("Turret Config is NULL");
        return nullptr;
    }
    const auto* const known = FindBy(turrets, &TurretItem::ID, config->ID());
    return known ? *known : CreateAndAddNewTurret(*config);
}

bool TurretsData::IsCanBeUpgraded(const TurretItem& item) const {
    // The last level is ruled out first, because the code below needs a next step to read its
    // price from.
    if (item.CheckIsLastLevel()) return false;
    const TurretConfig::UpgradeStep& step = item.GetNextUpgradeStepParameters();
    return GetAmount(ECurrencyType::Soft) >= step.price &&
           Global::SavesManager().TurretsBlueprintsData().GetAmount(item.ID) >= step.blueprint;
}

void TurretsData::UpgradeTurret(TurretItem& item) {
    if (!IsCanBeUpgraded(item)) return;

    // Both payments use the step that leads out of the current level, so it is fetched and spent
    // before UpgradeItem moves the item on.
    const TurretConfig::UpgradeStep& step = item.GetNextUpgradeStepParameters();
    Spend(ECurrencyType::Soft, step.price);
    Global::SavesManager().TurretsBlueprintsData().Spend(item.ID, step.blueprint);
    item.UpgradeItem();
    SaveProgress();

    // The event carries a number one above the stored Level: when Level is 2 after the upgrade, it
    // sends 3, while the log below reads 1 -> 2.
    EventBus::TurretUpgraded.Raise(item.Config()->Name(), item.Level + 1);
    SetCompleted(ETutorialType::UpgradeTurret);
    Log::Message("Turret Upgrade: ({0}, Level {1} -> {2})", item.Config()->Title(), item.Level - 1,
                 item.Level);
}

}  // namespace Kelvarn::inline Turrets
