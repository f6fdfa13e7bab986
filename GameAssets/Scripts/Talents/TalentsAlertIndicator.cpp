/*
 * Drives the alert from TalentsManager::CanPurchase, which is checked again after purchases and
 * currency changes.
 */
#include "GameAssets/Scripts/Talents/TalentsAlertIndicator.h"

#include "GameAssets/Scripts/EventBus.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Talents/TalentsManager.h"

namespace Kelvarn::inline Talents {

const ComponentRegistration<TalentsAlertIndicator> registration;

void TalentsAlertIndicator::AddListeners() {
    EventBus::TalentPurchased.Add(this, &TalentsAlertIndicator::UpdateState);
    // The next talent costs two currencies, so earning or spending either can change the answer
    // without a talent being bought.
    EventBus::CurrencyAmountChanged.Add(this, &TalentsAlertIndicator::UpdateState);
}

void TalentsAlertIndicator::RemoveListeners() {
    EventBus::TalentPurchased.Remove(this);
    EventBus::CurrencyAmountChanged.Remove(this);
}

bool TalentsAlertIndicator::CheckConditions() {
    return Global::TalentsManager().CanPurchase();
}

}  // namespace Kelvarn::inline Talents
