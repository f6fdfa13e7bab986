/*
 * Shows a turret with its next upgrade, the price and the cards that its levels unlock, and
 * carries the upgrade out. Show stores the item, its config and the change callback, then fills
 * the popup through ShowNextLevel and ShowCardRows. After an upgrade, RefreshPopUp passes those
 * stored values through Show again, so one path draws both the first view and each later one. The
 * button's state is decided in ShowNextLevel from the coins and blueprints held.
 */
#include "GameAssets/Scripts/UI/Pages/TurretPage/TurretItemPopupUI.h"

#include "Engine/Core/Format.h"
#include "GameAssets/Scripts/Common/Extensions.h"
#include "GameAssets/Scripts/Common/Saturating.h"
#include "GameAssets/Scripts/Economy/ECurrencyType.h"
#include "GameAssets/Scripts/GeneralParameters.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"
#include "GameAssets/Scripts/Turrets/TurretsManager.h"
#include "GameAssets/Scripts/UI/PriceColor.h"
#include "GameAssets/Scripts/UI/Screens/CardsInfoPopupUI.h"
#include "GameAssets/Scripts/UI/UIController.h"

namespace Kelvarn::inline UI::inline Screens {

const ComponentRegistration<TurretItemPopupUI> registration;

void TurretItemPopupUI::Describe(Fields& fields) {
    PopupUI::Describe(fields);
    fields("pricesContainer", pricesContainer);
    fields("itemIconImage", itemIconImage);
    fields("titleText", titleText);
    fields("decriptionText", decriptionText);
    fields("characteristicsUpdateTextFrom", characteristicsUpdateTextFrom);
    fields("arrow", arrow);
    fields("characteristicsUpdateTextTo", characteristicsUpdateTextTo);
    fields("upgradeButtonText", upgradeButtonText);
    fields("levelText", levelText);
    fields("mainCurrencyText", mainCurrencyText);
    fields("itemBlueprintImage", itemBlueprintImage);
    fields("itemBlueprintsCurrentText", itemBlueprintsCurrentText);
    fields("itemBlueprintsPriceText", itemBlueprintsPriceText);
    fields("upgradeButton", upgradeButton);
    fields("cardsButton", cardsButton);
    fields("turretCardUpgradesContent", turretCardUpgradesContent);
    fields("turretCardUpgradeContainer", turretCardUpgradeContainer);
}

void TurretItemPopupUI::OnCreate() {
    PopupUI::OnCreate();
    upgradeButton->Clicked.Add(this, &TurretItemPopupUI::UpgradeItem);
    cardsButton->Clicked.Add(this, &TurretItemPopupUI::OnCardsButtonClicked);
}

void TurretItemPopupUI::Show(const AnyScreenParameters& newParameters) {
    PopupUI::Show(newParameters);
    parameters = newParameters.As<PopUpParameters>();
    // Opened without a kind it has nothing to show, and nothing to upgrade.
    if (!parameters || !parameters->item || !parameters->turretConfig) {
        upgradeButton->SetInteractable(false);
        return;
    }
    // Kept in members because the upgrade and cards buttons use them long after Show has returned.
    item = parameters->item;
    onChangeAction = parameters->onChange;
    turretConfig = parameters->turretConfig;

    itemIconImage->SetSprite(turretConfig->Icon());
    titleText->SetText(turretConfig->Title());
    decriptionText->SetText(turretConfig->Description());
    // Levels are stored from zero, so a stored 0 reads as "Level: 1". The sum is made in 64 bits,
    // so that even the highest int can't overflow.
    levelText->SetText(Format("Level: {0}", Saturated(item->Level + std::int64_t{1})));
    ShowNextLevel(*item);
    itemBlueprintImage->SetSprite(turretConfig->SimpleIcon());
    ShowCardRows(*turretConfig);
}

void TurretItemPopupUI::ShowNextLevel(const TurretItem& shown) {
    // The step is read at the last level too, but its attack is then written to a label that is
    // hidden below.
    const TurretConfig::UpgradeStep& step = shown.GetNextUpgradeStepParameters();
    const bool isLast = shown.CheckIsLastLevel();
    if (isLast) {
        upgradeButton->SetInteractable(false);
    } else {
        mainCurrencyText->SetText(Format("{0}", step.price));
        // ColorPrice tints the label and also tells whether the amount held covers the price. For
        // coins the price itself is tinted; for blueprints it is the count held.
        const bool coinsCovered = ColorPrice(*mainCurrencyText, step.price, GetAmount(ECurrencyType::Soft));
        const int blueprints = Global::SavesManager().TurretsBlueprintsData().GetAmount(shown.ID);
        itemBlueprintsCurrentText->SetText(Format("{0}", blueprints));
        const bool blueprintsCovered = ColorPrice(*itemBlueprintsCurrentText, step.blueprint, blueprints);
        itemBlueprintsPriceText->SetText(Format("{0}", step.blueprint));
        // Both must be covered: with 600 coins for a price of 500, but 8 blueprints where 10 are
        // needed, the button stays off.
        upgradeButton->SetInteractable(coinsCovered && blueprintsCovered);
    }
    upgradeButtonText->SetText(isLast ? "Max LVL" : "Upgrade");
    characteristicsUpdateTextFrom->SetText(Format("{0}", shown.GetCurLevelAttack()));
    characteristicsUpdateTextTo->SetText(Format("{0}", step.attack));
    arrow->SetActive(!isLast);
    characteristicsUpdateTextTo->Object().SetActive(!isLast);
    // At the last level the price labels are not rewritten, so the whole container is hidden along
    // with the arrow and the next attack.
    pricesContainer->SetActive(!isLast);
}

void TurretItemPopupUI::ShowCardRows(const TurretConfig& config) {
    // Show runs again after each upgrade, so without this the rows would pile up. Building them
    // anew also refreshes their locks for the new level.
    DestroyAll(turretCardUpgradeContainers);
    for (const TurretConfig::TurretCardUpgrade& entry : config.TurretCardUpgrades()) {
        // The field serves as the template; each entry gets its own copy under the content object.
        const Ref<TurretCardUpgradeContainer> row =
            turretCardUpgradeContainer.Create({.parent = turretCardUpgradesContent});
        row->SetUpContainer(entry);
        turretCardUpgradeContainers.push_back(row);
    }
}

void TurretItemPopupUI::UpgradeItem() {
    if (!item) return;
    Global::TurretsManager().UpgradeTurret(*item);
    // The opener is told after the level has changed and before the popup is redrawn, so its
    // callback already sees the upgraded item.
    onChangeAction();
    RefreshPopUp();
    Global::GeneralParameters()->PurchaseUpgradeSound().Play();
}

// Packs the stored item, config and callback into fresh parameters, so that Show recalculates the
// level, attack, prices, button and card rows together.
void TurretItemPopupUI::RefreshPopUp() {
    PopUpParameters again;
    again.item = item;
    again.turretConfig = turretConfig;
    again.onChange = onChangeAction;
    Show(again);
}

void TurretItemPopupUI::OnCardsButtonClicked() {
    if (!turretConfig) return;  // The catalogue would show the hero's cards.
    CardsInfoPopupUI::Parameters catalogue;
    // Limits the catalogue to this turret's cards.
    catalogue.Turret = turretConfig;
    Global::UIController()->ShowScreen<CardsInfoPopupUI>(catalogue);
}

}  // namespace Kelvarn::inline UI::inline Screens
