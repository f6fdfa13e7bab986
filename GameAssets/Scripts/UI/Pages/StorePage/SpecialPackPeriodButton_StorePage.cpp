/*
 * Shows or hides the alert of a single set. While enabled it listens to OnSpecialItemChanged and
 * asks the manager again at each event, for its own setType only.
 */
#include "GameAssets/Scripts/UI/Pages/StorePage/SpecialPackPeriodButton_StorePage.h"

#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/SpecialPack/SpecialPackManager.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<SpecialPackPeriodButton_StorePage> registration;

void SpecialPackPeriodButton_StorePage::Describe(Fields& fields) {
    fields("setType", setType);
    fields("alert", alert);
}

void SpecialPackPeriodButton_StorePage::OnEnable() {
    Global::SpecialPackManager().OnSpecialItemChanged.Add(this, &SpecialPackPeriodButton_StorePage::Refresh);
    // Catches up with changes made while the tab was disabled and not listening.
    Refresh();
}

void SpecialPackPeriodButton_StorePage::OnDisable() {
    Global::SpecialPackManager().OnSpecialItemChanged.Remove(this);
}

void SpecialPackPeriodButton_StorePage::Refresh() {
    Log::Message(" UpdateAlert({0})", setType);
    alert->Show(Global::SpecialPackManager().IsAnyFreeItemAvailableInPack(setType));
}

}  // namespace Kelvarn::inline UI
