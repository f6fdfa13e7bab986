#pragma once

#include "GameAssets/Scripts/Services/IAP/IAPButton.h"

namespace Kelvarn::inline Store {

/// The offer that ends videos, sold for money. A player who has it does not see it.
class NoAdsOfferContentUI final : public Component {
public:
    void Describe(Fields& fields) override { fields("purchaseButton", purchaseButton); }

private:
    void OnCreate() override;

    Ref<IAPButton> purchaseButton;
};

}  // namespace Kelvarn::inline Store
