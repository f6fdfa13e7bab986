/*
 * Draws one talent from the parameters given to Show and buys it on request. FillData does all the
 * drawing, both on opening and after a purchase, and the button handlers read the same stored
 * parameters. Prices and the upgrade button are refreshed only while the talent is the active one.
 */
#include "GameAssets/Scripts/UI/Screens/TalentPopupUI.h"

#include "GameAssets/Scripts/Common/IntegerFormatter.h"
#include "GameAssets/Scripts/Economy/ECurrencyType.h"
#include "GameAssets/Scripts/GeneralParameters.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Talents/TalentsManager.h"
#include "GameAssets/Scripts/UI/Pages/InventoryPage/OneCardInfoPopupUI.h"
#include "GameAssets/Scripts/UI/PriceColor.h"
#include "GameAssets/Scripts/UI/UIController.h"

namespace Kelvarn::inline UI::inline Screens {

const ComponentRegistration<TalentPopupUI> registration;

void TalentPopupUI::Describe(Fields& fields) {
    PopupUI::Describe(fields);
    fields("titleText", titleText);
    fields("icon", icon);
    fields("descriptionText", descriptionText);
    fields("priceText", priceText);
    fields("currentPointsText", currentPointsText);
    fields("pointsPriceText", pointsPriceText);
    fields("upgradeButton", upgradeButton);
    fields("activeState", activeState);
    fields("inactiveState", inactiveState);
    fields("purchasedState", purchasedState);
    fields("normalObject", normalObject);
    fields("cardObject", cardObject);
    fields("cardButton", cardButton);
}

void TalentPopupUI::Show(const AnyScreenParameters& newParameters) {
    PopupUI::Show(newParameters);
    parameters = newParameters.As<Parameters>();
    // FillData and both handlers use the parameters and their node without checking them, so
    // nothing below may run unless both are present.
    if (!parameters || !parameters->Node.Node()) return;

    FillData();
    // Show can run again on the same popup. Removing the old subscription first keeps one per
    // button, so a single press does not run the handler twice.
    upgradeButton->Clicked.Remove(this);
    upgradeButton->Clicked.Add(this, &TalentPopupUI::OnUpgradeClicked);
    cardButton->Clicked.Remove(this);
    cardButton->Clicked.Add(this, &TalentPopupUI::OnCardClicked);
}

void TalentPopupUI::FillData() {
    const TalentNode& node = parameters->Node;
    const TalentNodeConfig& config = *node.Node();
    titleText->SetText(config.Title());
    icon->SetSprite(config.Icon());
    descriptionText->SetText(config.Description());

    // The state is asked for at every fill rather than stored, so the fill after a purchase picks
    // up the new one. Each object is set both ways, which switches off what an earlier fill had
    // shown.
    const ETalentState state = Global::TalentsManager().GetState(parameters->Index);
    activeState->SetActive(state == ETalentState::Active);
    inactiveState->SetActive(state == ETalentState::Inactive);
    purchasedState->SetActive(state == ETalentState::Purchased);

    const bool isCard = config.Type() == ETalentType::Card;
    cardObject->SetActive(isCard);
    // OnCardClicked passes on the node's card without looking at the type, so the button responds
    // only for card talents.
    cardButton->SetInteractable(isCard);
    normalObject->SetActive(!isCard);

    // Only the next talent has prices to show; the others keep what the popup is made with.
    if (state != ETalentState::Active) return;
    const int coins = GetAmount(ECurrencyType::Soft);
    const int points = GetAmount(ECurrencyType::HeroPoints);
    priceText->SetText(FormatToShort(node.Price()));
    // ColorPrice both tints the label and tells whether the amount covers the price. For coins the
    // tint goes on the price, for points on the amount owned. With a price of 500 coins and 3
    // points against 620 coins and 2 points, coins are covered, points are not, and the button
    // stays off.
    const bool coinsCovered = ColorPrice(*priceText, node.Price(), coins);
    currentPointsText->SetText(FormatToShort(points));
    const bool pointsCovered = ColorPrice(*currentPointsText, node.Points(), points);
    pointsPriceText->SetText(std::to_string(node.Points()));
    upgradeButton->SetInteractable(coinsCovered && pointsCovered);
}

void TalentPopupUI::OnUpgradeClicked() {
    // The track buys whichever talent is next, which it also checks is paid for, so only the popup of that
    // one may buy: a button that was pressed before it was switched off still clicks.
    TalentsManager& talents = Global::TalentsManager();
    if (talents.GetState(parameters->Index) != ETalentState::Active) return;

    // PurchaseNext takes no index, so the check above is what ties the purchase to the talent on
    // display.
    talents.PurchaseNext();
    FillData();
    Global::GeneralParameters()->PurchaseUpgradeSound().Play();
    Hide();
}

void TalentPopupUI::OnCardClicked() {
    Global::UIController()->ShowScreen<OneCardInfoPopupUI>(
        OneCardInfoPopupUI::Parameters{.Card = parameters->Node.Node()->Card()});
}

}  // namespace Kelvarn::inline UI::inline Screens
