/*
 * Makes one cell for each non-null config in the turrets bank and keeps the cells' alert dots up
 * to date. While enabled, the grid recomputes the dots of the unlocked cells on a currency change,
 * a turret update or a blueprint change. The subscriptions end on disabling, so enabling starts
 * with a refresh of its own.
 */
#include "GameAssets/Scripts/UI/Pages/TurretPage/TurretsGridUI.h"

#include "GameAssets/Scripts/EventBus.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Turrets/TurretsBank.h"
#include "GameAssets/Scripts/Turrets/TurretsManager.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<TurretsGridUI> registration;

void TurretsGridUI::Describe(Fields& fields) {
    fields("content", content);
    fields("turretItemUIObj", turretItemUIObj);
}

void TurretsGridUI::OnEnable() {
    RefreshAlerts();
    EventBus::CurrencyAmountChanged.Add(this, &TurretsGridUI::RefreshAlerts);
    Global::TurretsManager().OnUpdate.Add(this, &TurretsGridUI::RefreshAlerts);
    // Blueprints can arrive without a coin changing hands, from a free chest for one.
    Global::TurretsManager().OnBlueprintsChange.Add(this, &TurretsGridUI::RefreshAlerts);
}

void TurretsGridUI::OnDisable() {
    EventBus::CurrencyAmountChanged.Remove(this);
    Global::TurretsManager().OnUpdate.Remove(this);
    Global::TurretsManager().OnBlueprintsChange.Remove(this);
}

void TurretsGridUI::SetUp() {
    if (!turretItems.empty()) return;
    const TurretsManager& turrets = Global::TurretsManager();
    std::vector<Ref<const TurretConfig>> configs = Global::TurretsBank()->Items();
    std::erase(configs, nullptr);
    // Each group keeps the bank's order: A locked, B open, C locked, D open becomes B, D, A, C.
    // The order is set here once, and a later unlock moves no cell.
    std::ranges::stable_partition(
        configs, [&](const Ref<const TurretConfig>& config) { return turrets.IsTurretUnlocked(*config); });
    for (const Ref<const TurretConfig>& config : configs) {
        const Ref<TurretItemUI> cell = turretItemUIObj.Create({.parent = content});
        cell->SetUp(config);
        turretItems.push_back(cell);
    }
}

void TurretsGridUI::RefreshAlerts() {
    const TurretsManager& turrets = Global::TurretsManager();
    for (const Ref<TurretItemUI>& cell : turretItems) {
        // A locked kind's cell is passed over, its dot left as it was.
        if (!cell || !cell->TurretItem() || !cell->TurretItem()->isUnlocked) continue;
        cell->ShowAlert(turrets.IsCanBeUpgraded(*cell->TurretItem()));
    }
}

}  // namespace Kelvarn::inline UI
