/*
 * Tops up the energy currency from elapsed time. Initialize grants the starting amount on a first
 * run, catches up on the time since the saved clock, and then joins the update loop, where a Beat
 * paces further calls of Regenerate. The amount itself lives in Economy; this class moves the
 * saved clock and remembers the last amount seen.
 */
#include "GameAssets/Scripts/Energy/EnergyManager.h"

#include "GameAssets/Scripts/Energy/EnergyParameters.h"
#include "GameAssets/Scripts/EventBus.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"
#include "GameAssets/Scripts/UI/Screens/BuyEnergyPopup.h"
#include "GameAssets/Scripts/UI/UIController.h"
#include "GameAssets/Scripts/UpdateSystem/UpdateSystem.h"

namespace Kelvarn::inline Energy {

void EnergyManager::Initialize() {
    if (std::exchange(isInitialized, true)) return;
    parameters = Global::EnergyParameters();
    data = &Global::SavesManager().EnergyData();

    // A clock of 0 marks a first run. Setting it right after the grant keeps the starting energy
    // from being given again.
    if (data->LastFreeReceiptByRegeneration() == 0) {
        Add(parameters->InitialEnergy());
        data->ResetLastFreeReceiptRegenerationTime(TimeManager::CurrentTime());
    }
    Regenerate();
    // Must be set before the listener is added, which compares against it.
    lastEnergyAmount = GetAmount();

    UpdateSystem::AddToUpdate(*this, UpdateLayer::Update);
    EventBus::CurrencyAmountChanged.Add(this, &EnergyManager::OnCurrencyAmountChanged);
}

void EnergyManager::UpdateObject(UpdateLayer, float deltaTime) {
    if (timeUpdateIntervalTimer.Advance(deltaTime)) Regenerate();
}

int EnergyManager::GetAmount() const {
    return Economy::GetAmount(ECurrencyType::Energy);
}

void EnergyManager::Add(int amount) {
    Economy::Add(ECurrencyType::Energy, amount);
}

bool EnergyManager::Spend(int amount) {
    return Economy::Spend(ECurrencyType::Energy, amount);
}

bool EnergyManager::IsMaxEnergy() const {
    return GetAmount() >= parameters->MaxEnergy();
}

void EnergyManager::ShowEnergyPopup() {
    if (const Ref<UIController> screens = Global::UIController()) screens->ShowScreen<BuyEnergyPopup>();
}

void EnergyManager::Regenerate() {
    const std::int64_t interval = parameters->RegenerationInterval();
    if (IsMaxEnergy() || interval <= 0) return;

    const std::int64_t since = data->LastFreeReceiptByRegeneration();
    const std::int64_t missing = std::int64_t{parameters->MaxEnergy()} - GetAmount();
    // Whole units only, and no more than are missing. With 25 of 30 energy, an interval of 600 and
    // 1500 seconds gone, this is min(5, 2) = 2.
    const int units = Saturated(std::min(missing, TimeManager::SecondsSince(since) / interval));
    if (units < 1) return;

    Add(units);
    // Below the ceiling the clock moves only by the time paid out, so the rest counts towards the
    // next unit: in that example by 1200 seconds, keeping 300.
    data->ResetLastFreeReceiptRegenerationTime(IsMaxEnergy() ? TimeManager::CurrentTime()
                                                             : since + units * interval);
}

void EnergyManager::OnCurrencyAmountChanged(ECurrencyType currency) {
    if (currency != ECurrencyType::Energy) return;
    // Time spent at the ceiling counts for nothing.
    if (lastEnergyAmount >= parameters->MaxEnergy())
        data->ResetLastFreeReceiptRegenerationTime(TimeManager::CurrentTime());
    // Updated last because the check needs the amount before this change: 30 of 30 falling to 25
    // restarts the clock, 25 falling to 20 leaves it running.
    lastEnergyAmount = GetAmount();
}

}  // namespace Kelvarn::inline Energy
