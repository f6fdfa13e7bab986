/*
 * Sells a fixed amount of one material for gems. OnCreate writes the amount and the price once,
 * and the price colour and button state follow currency changes while the component is enabled.
 * Purchase takes the gems first, then builds a reward from type, has it converted and granted, and
 * shows the outcome in a popup.
 */
#include "GameAssets/Scripts/UI/Pages/StorePage/MaterialsPackContentUI.h"

#include "GameAssets/Scripts/Common/IntegerFormatter.h"
#include "GameAssets/Scripts/EventBus.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Rewards/RewardExtensions.h"
#include "GameAssets/Scripts/UI/PriceColor.h"
#include "GameAssets/Scripts/UI/Screens/RewardsPopupUI.h"
#include "GameAssets/Scripts/UI/UIController.h"

namespace Kelvarn::inline Store {

const ComponentRegistration<MaterialsPackContentUI> registration;

void MaterialsPackContentUI::Describe(Fields& fields) {
    fields("type", type);
    fields("reward", reward);
    fields("price", price);
    fields("valueText", valueText);
    fields("purchaseButton", purchaseButton);
    fields("priceText", priceText);
    fields.Require(reward > 0, "reward", "must be above 0");
    fields.Require(price > 0, "price", "must be above 0");
}

void MaterialsPackContentUI::OnCreate() {
    valueText->SetText(std::to_string(reward));
    priceText->SetText(FormatToShort(price));
    purchaseButton->Clicked.Add(this, &MaterialsPackContentUI::Purchase);
}

void MaterialsPackContentUI::OnEnable() {
    RefreshButtonState();
    EventBus::CurrencyAmountChanged.Add(this, &MaterialsPackContentUI::RefreshButtonState);
}

void MaterialsPackContentUI::OnDisable() {
    EventBus::CurrencyAmountChanged.Remove(this);
}

// The currency that changed is ignored, so any change rechecks the gem balance; direct calls pass
// none.
void MaterialsPackContentUI::RefreshButtonState(ECurrencyType) {
    purchaseButton->SetInteractable(ColorPrice(*priceText, price, GetAmount(ECurrencyType::Hard)));
}

void MaterialsPackContentUI::Purchase() {
    if (!Spend(ECurrencyType::Hard, price)) return;
    // Type is filled in by the switch; a Hero pack with a reward of 50 becomes 50 HeroPoints of
    // currency.
    Reward pack{.Amount = reward};
    switch (type) {
        case MaterialType::Hero:
            pack.Type = ERewardType::Currency;
            pack.Currency = ECurrencyType::HeroPoints;
            break;
        case MaterialType::Turret: pack.Type = ERewardType::RandomTurretBlueprint; break;
        case MaterialType::Inventory: pack.Type = ERewardType::RandomInventoryBlueprint; break;
    }
    // The popup gets the returned list, not pack, because a blueprint pack names only a random
    // kind until it is converted.
    const std::vector<Reward> granted = ConvertAndReceive({pack});
    Global::UIController()->ShowScreen<RewardsPopupUI>(RewardsPopupUI::PopUpParameters{.Rewards = granted});
}

}  // namespace Kelvarn::inline Store
