#pragma once

#include "GameAssets/Scripts/Services/IAP/IAPButton.h"

namespace Kelvarn::inline Store {

/// One pack of gems sold for money, through its price button.
class DiamondsPackContentUI final : public Component {
public:
    void Describe(Fields& fields) override { fields("button", button); }

private:
    void OnCreate() override { button->Purchased.Add(this, &DiamondsPackContentUI::OnPurchased); }

    /// Shows the product's rewards and its extra ones, which the purchase has granted already.
    void OnPurchased();

    Ref<IAPButton> button;
};

}  // namespace Kelvarn::inline Store
