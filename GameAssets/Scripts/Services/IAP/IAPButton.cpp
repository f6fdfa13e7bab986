/*
 * Shows a product's price and reward amounts on a button, with a loading object in place of the
 * price until store data is there. OnCreate writes the price at once or subscribes to the product;
 * OnStoreDataLoaded then swaps the two objects, writes the price and unsubscribes.
 */
#include "GameAssets/Scripts/Services/IAP/IAPButton.h"

#include "Engine/Core/Format.h"
#include "GameAssets/Scripts/Common/IntegerFormatter.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<IAPButton> registration;

void IAPButton::Describe(Fields& fields) {
    fields("iap", iap);
    fields("button", button);
    fields("valueText", valueText, Optional);
    fields("extraValueText", extraValueText, Optional);
    fields("extraValueTextFormat", extraValueTextFormat);
    fields("priceText", priceText);
    fields("loadingStateObject", loadingStateObject);
    // OnCreate dereferences the product without a test, so a missing one has to be caught here.
    fields.Require(iap.IsValid(), "iap", "must name a product");
}

void IAPButton::OnCreate() {
    const Integrations::IAPConfig& config = *IAPConfig();
    priceText->Object().SetActive(true);
    loadingStateObject->SetActive(false);
    if (config.IsStoreDataLoaded()) {
        WritePrice();
    } else {
        // Subscribed only while data is missing.
        config.OnStoreDataLoaded.Add(this, &IAPButton::OnStoreDataLoaded);
        priceText->Object().SetActive(false);
        loadingStateObject->SetActive(true);
    }

    // A product without rewards leaves the amounts as the template has them.
    if (valueText && !config.Rewards().empty())
        valueText->SetText(FormatToShort(config.Rewards().front().Amount));
    // Only the first extra reward is shown, its shortened amount set into the configured format.
    if (extraValueText && !config.ExtraRewards().empty())
        extraValueText->SetText(
            Format(extraValueTextFormat, FormatToShort(config.ExtraRewards().front().Amount)));
}

void IAPButton::WritePrice() {
    const Integrations::IAPConfig& config = *IAPConfig();
    // The inner format fixes two decimals: a price of 4.5 in USD reads "4.50 USD".
    priceText->SetText(Format("{0} {1}", Format("{0:F2}", config.Price()), config.CurrencyCode()));
}

void IAPButton::OnStoreDataLoaded() {
    loadingStateObject->SetActive(false);
    priceText->Object().SetActive(true);
    WritePrice();
    // The price is written once, so later notices are not needed.
    IAPConfig()->OnStoreDataLoaded.Remove(this);
}

}  // namespace Kelvarn::inline UI
