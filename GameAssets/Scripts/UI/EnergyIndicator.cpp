/*
 * Extends the currency counter with the energy maximum and a countdown to the next regenerated
 * unit. SetTimerState decides, on the first frame and on each energy change, whether the countdown
 * is shown; while it is, UpdateObject rewrites its text. The overrides call the base class first,
 * except the button's, which replaces the trip to the store.
 */
#include "GameAssets/Scripts/UI/EnergyIndicator.h"

#include "GameAssets/Scripts/Energy/EnergyManager.h"
#include "GameAssets/Scripts/Energy/EnergyParameters.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"
#include "GameAssets/Scripts/UpdateSystem/UpdateSystem.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<EnergyIndicator> registration;

void EnergyIndicator::Describe(Fields& fields) {
    CurrencyIndicator::Describe(fields);
    fields("maxEnergyText", maxEnergyText);
    fields("timerText", timerText);
    fields("timerGroup", timerGroup);
}

void EnergyIndicator::OnFirstFrame() {
    CurrencyIndicator::OnFirstFrame();
    maxEnergyText->SetText(std::to_string(Global::EnergyParameters()->MaxEnergy()));
    UpdateSystem::AddToUpdate(*this, UpdateLayer::Update);
    SetTimerState();
}

void EnergyIndicator::OnDestroy() {
    CurrencyIndicator::OnDestroy();
    // Has to name the same layer as the AddToUpdate in OnFirstFrame.
    UpdateSystem::RemoveFromUpdate(*this, UpdateLayer::Update);
}

void EnergyIndicator::UpdateObject(UpdateLayer, float) {
    if (isTimerEnabled) UpdateTimerText();
}

void EnergyIndicator::OnCurrencyAmountChanged(ECurrencyType currency) {
    CurrencyIndicator::OnCurrencyAmountChanged(currency);
    // Checked apart from the base class's own filter, which compares with the configured
    // currencyType.
    if (currency == ECurrencyType::Energy) SetTimerState();
}

void EnergyIndicator::OnShopButtonClicked() {
    Global::EnergyManager().ShowEnergyPopup();
}

void EnergyIndicator::SetTimerState() {
    isTimerEnabled = !Global::EnergyManager().IsMaxEnergy();
    timerGroup->SetActive(isTimerEnabled);
    // Written at once, so the group does not appear with an old text until the next update.
    if (isTimerEnabled) UpdateTimerText();
}

void EnergyIndicator::UpdateTimerText() {
    const std::int64_t counted = Global::SavesManager().EnergyData().LastFreeReceiptByRegeneration();
    // With the last unit counted at 1000, an interval of 300 and the clock at 1120, the next is
    // due at 1300 and the text is made from 180.
    const std::int64_t next = counted + Global::EnergyParameters()->RegenerationInterval();
    timerText->SetText(TimeManager::GetStringFromRemainingTime(next - TimeManager::CurrentTime()));
}

}  // namespace Kelvarn::inline UI
