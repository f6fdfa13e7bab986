#pragma once

#include "GameAssets/Scripts/Ads/RewardedButton.h"
#include "GameAssets/Scripts/Economy/ECurrencyType.h"

namespace Kelvarn::inline Store {

/// One pack of coins in the store: for a video or free, each once a day, or for gems.
class GoldPackContentUI final : public Component {
public:
    enum class OfferType { Ads, Free, Hard };

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void RefreshButtonState(ECurrencyType = {});
    void RefreshDailyLimitText();
    void Purchase();

    /// Whether today's gift of this pack has not been taken yet.
    bool IsGiftAvailable() const;

    OfferType type = OfferType::Ads;
    int reward = 0;  // Coins.
    int price = 0;   // Gems, for Hard.
    Ref<Label> valueText;
    Ref<ButtonUI> purchaseButton;                // For Free and Hard.
    Ref<RewardedButton> rewardedButton;          // For Ads.
    Ref<Label> priceText;                        // For Hard.
    Ref<Label> dailyLimitText;                   // For Ads and Free.
    std::string dailyLimitTextFormat = "{0}/1";  // With {0} for the gifts left today.
};

}  // namespace Kelvarn::inline Store
