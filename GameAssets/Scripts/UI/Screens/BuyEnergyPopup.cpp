/*
 * Offers energy in two ways, for hard currency and for a rewarded video that has a waiting time.
 * Show fills in the amounts and the price, and RefreshFreeState chooses between the video button
 * and the countdown, from the time of the last free receipt in the save. UpdateObject runs the
 * countdown and calls RefreshFreeState when it ends. Both ways of getting energy meet in
 * AddEnergy, which adds it and shows a rewards popup.
 */
#include "GameAssets/Scripts/UI/Screens/BuyEnergyPopup.h"

#include "GameAssets/Scripts/Energy/EnergyManager.h"
#include "GameAssets/Scripts/Energy/EnergyParameters.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"
#include "GameAssets/Scripts/UI/Screens/LobbyScreenUI.h"
#include "GameAssets/Scripts/UI/Screens/RewardsPopupUI.h"
#include "GameAssets/Scripts/UI/UIController.h"
#include "GameAssets/Scripts/UpdateSystem/UpdateSystem.h"

namespace Kelvarn::inline UI::inline Screens {

const ComponentRegistration<BuyEnergyPopup> registration;

void BuyEnergyPopup::Describe(Fields& fields) {
    PopupUI::Describe(fields);
    fields("energyAmountForHardText", energyAmountForHardText);
    fields("energyAmountForFreeText", energyAmountForFreeText);
    fields("hardPriceText", hardPriceText);
    fields("freeTimerGroup", freeTimerGroup);
    fields("freeTimerText", freeTimerText);
    fields("buyButton", buyButton);
    fields("rewardedButton", rewardedButton);
}

void BuyEnergyPopup::OnEnable() {
    PopupUI::OnEnable();
    UpdateSystem::AddToUpdate(*this, UpdateLayer::Update);
}

void BuyEnergyPopup::OnDisable() {
    UpdateSystem::RemoveFromUpdate(*this, UpdateLayer::Update);
    PopupUI::OnDisable();
}

void BuyEnergyPopup::Show(const AnyScreenParameters& parameters) {
    PopupUI::Show(parameters);
    buyButton->Clicked.Add(this, &BuyEnergyPopup::OnBuyClicked);
    rewardedButton->Rewarded.Add(this, &BuyEnergyPopup::OnFreeEnergyRewarded);
    const EnergyParameters& energy = *Global::EnergyParameters();
    energyAmountForHardText->SetText(std::to_string(energy.EnergyAmountForHard()));
    energyAmountForFreeText->SetText(std::to_string(energy.EnergyAmountForFree()));
    hardPriceText->SetText(std::to_string(energy.HardPrice()));
    RefreshFreeState();
}

void BuyEnergyPopup::UpdateObject(UpdateLayer, float) {
    // While the video button shows, there is nothing to count.
    if (!isTimerEnabled) return;
    const std::int64_t remaining = FreeEnergyRemainingTime();
    // 0 still counts as waiting, here and in RefreshFreeState, so the two agree on the moment of
    // the swap.
    if (remaining < 0) return RefreshFreeState();
    freeTimerText->SetText(TimeManager::GetStringFromRemainingTime(remaining));
}

std::int64_t BuyEnergyPopup::FreeEnergyRemainingTime() {
    const std::int64_t watched = Global::SavesManager().EnergyData().LastFreeReceiptForAd();
    // With the last receipt at 1000 and an interval of 600, time 1500 leaves 100, 1600 leaves 0,
    // and from 1601 the result is negative and the video is offered.
    return watched + Global::EnergyParameters()->FreeEnergyIntervalForAd() - TimeManager::CurrentTime();
}

void BuyEnergyPopup::RefreshFreeState() {
    const std::int64_t remaining = FreeEnergyRemainingTime();
    isTimerEnabled = remaining >= 0;
    rewardedButton->Object().SetActive(!isTimerEnabled);
    freeTimerGroup->SetActive(isTimerEnabled);
    if (isTimerEnabled) freeTimerText->SetText(TimeManager::GetStringFromRemainingTime(remaining));
}

void BuyEnergyPopup::OnBuyClicked() {
    const EnergyParameters& energy = *Global::EnergyParameters();
    // The energy is given only when Spend succeeds.
    if (Spend(ECurrencyType::Hard, energy.HardPrice())) return AddEnergy(energy.EnergyAmountForHard());
    // Too few gems: the store at its gem packs, which also closes this popup.
    const Ref<LobbyScreenUI> lobby = LobbyScreenUI::Instance();
    // The lobby must be fully shown and not on its way out before it is asked for the store.
    if (lobby && lobby->IsShown() && !lobby->IsHiding()) lobby->ShowStore(ECurrencyType::Hard);
}

void BuyEnergyPopup::OnFreeEnergyRewarded() {
    // The receipt is renewed before the refresh, which reads it to bring the countdown back.
    Global::SavesManager().EnergyData().ResetLastFreeReceiptAdvertising();
    RefreshFreeState();
    AddEnergy(Global::EnergyParameters()->EnergyAmountForFree());
}

void BuyEnergyPopup::AddEnergy(int amount) {
    Global::EnergyManager().Add(amount);
    RewardsPopupUI::PopUpParameters parameters;
    parameters.Rewards = {{.Currency = ECurrencyType::Energy, .Amount = amount}};
    Global::UIController()->ShowScreen<RewardsPopupUI>(parameters);
}

}  // namespace Kelvarn::inline UI::inline Screens
