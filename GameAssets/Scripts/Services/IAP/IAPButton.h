#pragma once

#include "GameAssets/Scripts/Services/IAP/IAPID.h"
#include "GameAssets/Scripts/UI/Buttons/ButtonUI.h"

namespace Kelvarn::inline UI {

/// The price button of a product sold for money: it shows the amounts that the product grants, and its price
/// once the store has told it. Until then, which in this game is always, it shows its loading state.
class IAPButton final : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<const Integrations::IAPConfig> IAPConfig() const { return iap.Item(); }
    Ref<ButtonUI> Button() const { return button; }

    /// Raised after a completed purchase of the product. Nothing is sold for money, so it never is.
    Event<> Purchased;

private:
    void OnCreate() override;

    void WritePrice();
    void OnStoreDataLoaded();

    IAPID iap;
    Ref<ButtonUI> button;
    Ref<Label> valueText;       // The amount of the first reward, if it is shown.
    Ref<Label> extraValueText;  // The amount of the first extra reward, if it is shown.
    std::string extraValueTextFormat = "{0}";
    Ref<Label> priceText;
    Ref<SceneObject> loadingStateObject;  // Shown while the price is unknown.
};

}  // namespace Kelvarn::inline UI
