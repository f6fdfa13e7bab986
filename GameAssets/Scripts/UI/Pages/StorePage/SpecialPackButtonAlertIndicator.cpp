/*
 * Keeps the special pack tab's alert in step with the free offers. OnSpecialItemChanged triggers
 * UpdateState, CheckConditions asks the manager about all packs, and the physics step has the
 * manager check each period.
 */
#include "GameAssets/Scripts/UI/Pages/StorePage/SpecialPackButtonAlertIndicator.h"

#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/SpecialPack/SpecialPackManager.h"

namespace Kelvarn {

const ComponentRegistration<SpecialPackButtonAlertIndicator> registration;

void SpecialPackButtonAlertIndicator::AddListeners() {
    Global::SpecialPackManager().OnSpecialItemChanged.Add(this,
                                                          &SpecialPackButtonAlertIndicator::UpdateState);
}

void SpecialPackButtonAlertIndicator::RemoveListeners() {
    Global::SpecialPackManager().OnSpecialItemChanged.Remove(this);
}

bool SpecialPackButtonAlertIndicator::CheckConditions() {
    return Global::SpecialPackManager().IsAnyFreeItemAvailableInAllPacks();
}

void SpecialPackButtonAlertIndicator::OnPhysicsStep() {
    SpecialPackManager& packs = Global::SpecialPackManager();
    // The results are not used here; this class listens to OnSpecialItemChanged instead of acting
    // on what CheckAndUpdate returns.
    packs.CheckAndUpdate(SpecialPackSetType::Daily);
    packs.CheckAndUpdate(SpecialPackSetType::Weekly);
    packs.CheckAndUpdate(SpecialPackSetType::Monthly);
}

}  // namespace Kelvarn
