/*
 * Keeps the tab's dot in step with whether a turret can be upgraded. While enabled it listens for
 * changes to the turrets, the currencies and the blueprints, and each of them makes Refresh ask
 * TurretsManager again.
 */
#include "GameAssets/Scripts/Alerts/TurretTabButton.h"

#include "GameAssets/Scripts/EventBus.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Turrets/TurretsManager.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<TurretTabButton> registration;

void TurretTabButton::OnEnable() {
    Global::TurretsManager().OnUpdate.Add(this, &TurretTabButton::Refresh);
    EventBus::CurrencyAmountChanged.Add(this, &TurretTabButton::Refresh);
    EventBus::BluePrintsAmountChanged.Add(this, &TurretTabButton::Refresh);
}

// Mirrors OnEnable, so a source added there must be removed here too.
void TurretTabButton::OnDisable() {
    Global::TurretsManager().OnUpdate.Remove(this);
    EventBus::CurrencyAmountChanged.Remove(this);
    EventBus::BluePrintsAmountChanged.Remove(this);
}

void TurretTabButton::Refresh() {
    alertPoint->Show(Global::TurretsManager().HasUpgradeableTurrets());
}

}  // namespace Kelvarn::inline UI
