/*
 * Draws one offer and carries out its taking. SetUp stores a copy of the offer and redraws the row
 * from it and the manager's counts; RefreshUI repeats that on enabling, on currency changes and on
 * OnSpecialItemChanged. The free and gem buttons go through OnBuyClicked, which checks the limit
 * and takes payment, while a rewarded video leads straight to Collect. Collect records the taking,
 * grants the reward and opens the popup.
 */
#include "GameAssets/Scripts/UI/Pages/StorePage/SpecialPackItemUI.h"

#include "Engine/Core/Format.h"
#include "GameAssets/Scripts/EventBus.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Rewards/RewardExtensions.h"
#include "GameAssets/Scripts/SpecialPack/SpecialPackManager.h"
#include "GameAssets/Scripts/UI/PriceColor.h"
#include "GameAssets/Scripts/UI/Screens/RewardsPopupUI.h"
#include "GameAssets/Scripts/UI/UIController.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<SpecialPackItemUI> registration;

using PayType = SpecialPackData::SpecialPackPayType;

void SpecialPackItemUI::Describe(Fields& fields) {
    fields("titleText", titleText);
    fields("limitText", limitText);
    fields("buyButtonPriceText", buyButtonPriceText);
    fields("discountText", discountText);
    fields("buyButton", buyButton);
    fields("rewardedButton", rewardedButton);
    fields("freeButton", freeButton);
    fields("rewardContentCardPlacement", rewardContentCardPlacement);
    fields("discountPanel", discountPanel);
    fields("freeButtonAlert", freeButtonAlert);
}

void SpecialPackItemUI::OnCreate() {
    buyButton->Clicked.Add(this, &SpecialPackItemUI::OnBuyClicked);
    freeButton->Clicked.Add(this, &SpecialPackItemUI::OnBuyClicked);
    rewardedButton->Rewarded.Add(this, &SpecialPackItemUI::Collect);
    EventBus::CurrencyAmountChanged.Add(this, &SpecialPackItemUI::RefreshUI);
    Global::SpecialPackManager().OnSpecialItemChanged.Add(this, &SpecialPackItemUI::RefreshUI);
}

void SpecialPackItemUI::RefreshUI() {
    // SetUp assigns its argument to item, so it gets a copy here rather than a reference to item
    // itself. Before the first set-up there is nothing to draw.
    if (item) SetUp(SpecialPackData::SpecialPackItem(*item), setType);
}

// Having exactly the price is enough: 50 gems pay for a price of 50.
bool SpecialPackItemUI::EnoughHard() const {
    if (!item || item->PayType != PayType::Hard) return true;
    return GetAmount(ECurrencyType::Hard) >= item->Price;
}

void SpecialPackItemUI::SetUp(const SpecialPackData::SpecialPackItem& specialPackItem,
                              SpecialPackSetType newSetType) {
    item = specialPackItem;
    setType = newSetType;
    SpecialPackManager& packs = Global::SpecialPackManager();
    const bool ads = item->PayType == PayType::Ads;
    const bool sold = packs.IsItemSoldOut(setType, *item);

    titleText->SetText(item->Title);
    // A limit of 3 with 1 already taken reads "Limit: 2/3".
    limitText->SetText(Format("Limit: {0}/{1}",
                              item->LimitPerPeriod - packs.GetRecievedRewards(setType, item->ID),
                              item->LimitPerPeriod));
    if (ads) rewardedButton->OverridePlacement(item->Placement);

    // Sold out overrides the pay type: the buy button stands in for all three, disabled, even for
    // an offer that was free or paid by video.
    if (sold) {
        buyButton->Object().SetActive(true);
        buyButton->SetInteractable(false);
        freeButton->Object().SetActive(false);
        rewardedButton->Object().SetActive(false);
    } else {
        buyButton->Object().SetActive(item->PayType == PayType::Hard);
        freeButton->Object().SetActive(item->PayType == PayType::Free);
        rewardedButton->Object().SetActive(ads);
        buyButton->SetInteractable(EnoughHard());
    }

    // An unsold video offer leaves the price text as it was, since its buy button is hidden.
    if (!ads || sold) {
        if (sold) {
            buyButtonPriceText->SetText("Sold Out");
            // White replaces whatever colour ColorPrice gave the text while the offer was still
            // for sale.
            buyButtonPriceText->SetColor({1, 1, 1, 1});
        } else if (item->PayType == PayType::Hard) {
            buyButtonPriceText->SetText(Format("<sprite=0> {0}", item->Price));
            ColorPrice(*buyButtonPriceText, item->Price, GetAmount(ECurrencyType::Hard));
        } else {
            buyButtonPriceText->SetText("Free");
            buyButtonPriceText->SetColor({1, 1, 1, 1});
        }
    }

    freeButtonAlert->Show(item->PayType == PayType::Free && !sold);
    discountText->SetText(Format("{0}% off", item->DiscountInPercent));
    discountPanel->SetActive(item->DiscountInPercent > 0);

    // Refreshes run SetUp again and again, and without this test each would add another set of
    // reward cells.
    if (spawnedRewardContentUI.empty())
        RewardContentUI::AddCells({item->Reward}, *rewardContentCardPlacement, spawnedRewardContentUI);
}

void SpecialPackItemUI::OnBuyClicked() {
    // A press that began before the offer sold out still clicks; the limit holds all the same.
    if (!item || Global::SpecialPackManager().IsItemSoldOut(setType, *item)) return;
    if (item->PayType == PayType::Free) return Collect();
    // Gems are spent only after the limit check above, so a click on a sold-out offer costs
    // nothing.
    if (item->PayType == PayType::Hard && Spend(ECurrencyType::Hard, item->Price)) Collect();
}

void SpecialPackItemUI::Collect() {
    // The handlers of the change may set this row up again, so the offer is taken out first.
    const SpecialPackData::SpecialPackItem taken = *item;
    // The taking is recorded before the reward is granted, so handlers run by the grant come after
    // the record.
    Global::SpecialPackManager().AddItemData(setType, taken.ID, 1);
    const std::vector<Reward> granted = RewardExtensions::ConvertAndReceive({taken.Reward});
    Global::UIController()->ShowScreen<Screens::RewardsPopupUI>(
        Screens::RewardsPopupUI::PopUpParameters{.Rewards = granted});
}

}  // namespace Kelvarn::inline UI
