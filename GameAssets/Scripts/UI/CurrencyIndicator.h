#pragma once

#include "GameAssets/Scripts/Economy/ECurrencyType.h"
#include "GameAssets/Scripts/UI/Buttons/ButtonUI.h"

namespace Kelvarn::inline UI {

/// The counter of one currency at the top of the lobby. It counts to a new amount in real time, and its
/// optional button opens the store at that currency.
class CurrencyIndicator : public Component {
public:
    static constexpr float AnimationDuration = 0.25f;  // Seconds of counting to a new amount.

    void Describe(Fields& fields) override;

    ECurrencyType Currency() const { return currencyType; }
    Ref<Image> Icon() const { return icon; }

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;
    virtual void OnCurrencyAmountChanged(ECurrencyType currency);
    virtual void OnShopButtonClicked();

    void UpdateCounter();

    ECurrencyType currencyType = ECurrencyType::Soft;
    Ref<Image> icon;
    Ref<Label> currencyText;
    Ref<ButtonUI> shopButton;
    int previousAmount = 0;
};

}  // namespace Kelvarn::inline UI
