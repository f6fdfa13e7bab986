/*
 * Sells one pack of coins in one of three ways, chosen by type, and grants it through the single
 * path in Purchase. The save decides whether a daily gift is still there, and the gem balance
 * decides for a Hard pack. The button follows currency changes while the component is enabled; the
 * limit text is redrawn on enabling and after a purchase.
 */
#include "GameAssets/Scripts/UI/Pages/StorePage/GoldPackContentUI.h"

#include "Engine/Core/Format.h"
#include "GameAssets/Scripts/Common/IntegerFormatter.h"
#include "GameAssets/Scripts/EventBus.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Rewards/RewardExtensions.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"
#include "GameAssets/Scripts/UI/PriceColor.h"
#include "GameAssets/Scripts/UI/Screens/RewardsPopupUI.h"
#include "GameAssets/Scripts/UI/UIController.h"

namespace Kelvarn::inline Store {

const ComponentRegistration<GoldPackContentUI> registration;

void GoldPackContentUI::Describe(Fields& fields) {
    fields("type", type);
    fields("reward", reward);
    fields("price", price);
    fields("valueText", valueText);
    // Reads type when called, so type has to be described first. A Hard pack, for instance,
    // requires purchaseButton and priceText and may leave rewardedButton and dailyLimitText empty.
    const auto forType = [this](bool needed) { return needed ? Need::Required : Need::Optional; };
    fields("purchaseButton", purchaseButton, forType(type != OfferType::Ads));
    fields("rewardedButton", rewardedButton, forType(type == OfferType::Ads));
    fields("priceText", priceText, forType(type == OfferType::Hard));
    fields("dailyLimitText", dailyLimitText, forType(type != OfferType::Hard));
    fields("dailyLimitTextFormat", dailyLimitTextFormat);
    fields.Require(reward > 0, "reward", "must be above 0");
    fields.Require(type != OfferType::Hard || price > 0, "price", "must be above 0 for gems");
}

void GoldPackContentUI::OnCreate() {
    valueText->SetText(std::to_string(reward));
    // Just one button gets the listener, since the other may be unset for this type.
    if (type == OfferType::Ads) {
        rewardedButton->Rewarded.Add(this, &GoldPackContentUI::Purchase);
    } else {
        purchaseButton->Clicked.Add(this, &GoldPackContentUI::Purchase);
    }
    if (type == OfferType::Hard) priceText->SetText(FormatToShort(price));
}

void GoldPackContentUI::OnEnable() {
    // Changes missed while disabled are made up for here, before listening resumes.
    RefreshButtonState();
    RefreshDailyLimitText();
    EventBus::CurrencyAmountChanged.Add(this, &GoldPackContentUI::RefreshButtonState);
}

void GoldPackContentUI::OnDisable() {
    EventBus::CurrencyAmountChanged.Remove(this);
}

bool GoldPackContentUI::IsGiftAvailable() const {
    const SavesManager& save = Global::SavesManager();
    return type == OfferType::Ads ? save.IsAdCoinsAvailable() : save.IsFreeCoinsAvailable();
}

void GoldPackContentUI::RefreshButtonState(ECurrencyType) {
    switch (type) {
        case OfferType::Ads: rewardedButton->SetInteractable(IsGiftAvailable()); break;
        case OfferType::Free: purchaseButton->SetInteractable(IsGiftAvailable()); break;
        case OfferType::Hard:
            // ColorPrice tints the price, and its result also decides whether the button can be
            // pressed.
            purchaseButton->SetInteractable(ColorPrice(*priceText, price, GetAmount(ECurrencyType::Hard)));
            break;
    }
}

void GoldPackContentUI::RefreshDailyLimitText() {
    if (type == OfferType::Hard) return;
    // With the default format this reads 1/1 before the gift is taken and 0/1 after.
    dailyLimitText->SetText(Format(dailyLimitTextFormat, IsGiftAvailable() ? 1 : 0));
}

void GoldPackContentUI::Purchase() {
    // A press that began before today's gift was taken still clicks, and must not grant it twice.
    SavesManager& save = Global::SavesManager();
    switch (type) {
        case OfferType::Ads:
            if (!IsGiftAvailable()) return;
            // Marked as taken before the coins are granted, so a handler run by the grant already
            // finds the gift gone.
            save.ReceiveAdCoins();
            break;
        case OfferType::Free:
            if (!IsGiftAvailable()) return;
            save.ReceiveFreeCoins();
            break;
        case OfferType::Hard:
            // A failed payment ends the purchase before anything is granted.
            if (!Spend(ECurrencyType::Hard, price)) return;
            break;
    }
    const Reward coins{.Type = ERewardType::Currency, .Currency = ECurrencyType::Soft, .Amount = reward};
    RewardExtensions::Receive(coins);
    Global::UIController()->ShowScreen<RewardsPopupUI>(RewardsPopupUI::PopUpParameters{.Rewards = {coins}});
    RefreshDailyLimitText();
}

}  // namespace Kelvarn::inline Store
