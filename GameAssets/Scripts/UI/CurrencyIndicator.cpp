/*
 * Shows one currency's amount as shortened text and counts to a new value when the event bus
 * reports a change of that currency. The first frame subscribes and writes the current amount
 * without a count; after that, UpdateCounter tweens from previousAmount to the new amount. A press
 * of the optional button is passed to the lobby screen, if there is one.
 */
#include "GameAssets/Scripts/UI/CurrencyIndicator.h"

#include "GameAssets/Scripts/Common/IntegerFormatter.h"
#include "GameAssets/Scripts/EventBus.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/UI/Screens/LobbyScreenUI.h"
#include "GameAssets/Scripts/UI/UIController.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<CurrencyIndicator> registration;

void CurrencyIndicator::Describe(Fields& fields) {
    fields("currencyType", currencyType);
    fields("icon", icon);
    fields("currencyText", currencyText);
    fields("shopButton", shopButton, Optional);
}

void CurrencyIndicator::OnFirstFrame() {
    EventBus::CurrencyAmountChanged.Add(this, &CurrencyIndicator::OnCurrencyAmountChanged);
    previousAmount = GetAmount(currencyType);
    currencyText->SetText(FormatToShort(previousAmount));
    if (shopButton) shopButton->Clicked.Add(this, &CurrencyIndicator::OnShopButtonClicked);
}

void CurrencyIndicator::OnDestroy() {
    // Handlers are registered under this component, so they have to go before it does.
    EventBus::CurrencyAmountChanged.Remove(this);
}

// The event names the currency that changed; another currency's change starts no count.
void CurrencyIndicator::OnCurrencyAmountChanged(ECurrencyType currency) {
    if (currency == currencyType) UpdateCounter();
}

void CurrencyIndicator::OnShopButtonClicked() {
    // In a stage there is no store to go to.
    if (const Ref<Screens::LobbyScreenUI> lobby = Global::UIController()->GetScreen<Screens::LobbyScreenUI>())
        lobby->ShowStore(currencyType);
}

void CurrencyIndicator::UpdateCounter() {
    const int amount = GetAmount(currencyType);
    Tweens::Value(*this, previousAmount, amount, AnimationDuration,
                  [label = currencyText](int value) { label->SetText(FormatToShort(value)); })
        .SetEase(Ease::Linear)
        .UseRealTime();
    // The next count starts from here: after 100 to 150, a change to 170 counts from 150.
    previousAmount = amount;
}

}  // namespace Kelvarn::inline UI
