/*
 * Hides the offer at creation when the save is already premium, and otherwise listens for the
 * purchase and hides it then.
 */
#include "GameAssets/Scripts/UI/Pages/StorePage/NoAdsOfferContentUI.h"

#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"

namespace Kelvarn::inline Store {

const ComponentRegistration<NoAdsOfferContentUI> registration;

void NoAdsOfferContentUI::OnCreate() {
    if (Global::SavesManager().IsPremium()) return Object().SetActive(false);
    purchaseButton->Purchased.Add(this, [this] { Object().SetActive(false); });
}

}  // namespace Kelvarn::inline Store
