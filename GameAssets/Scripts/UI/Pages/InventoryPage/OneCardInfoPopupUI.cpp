/*
 * Show runs the base popup, then passes the card from its parameters to the card view. As returns
 * an optional, so parameters and card are both checked before use.
 */
#include "GameAssets/Scripts/UI/Pages/InventoryPage/OneCardInfoPopupUI.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<OneCardInfoPopupUI> registration;

void OneCardInfoPopupUI::Describe(Fields& fields) {
    PopupUI::Describe(fields);
    fields("cardContentPrefab", cardContentPrefab);
}

void OneCardInfoPopupUI::Show(const AnyScreenParameters& newParameters) {
    PopupUI::Show(newParameters);
    parameters = newParameters.As<Parameters>();
    // Opened without a card, it stays empty.
    if (parameters && parameters->Card) cardContentPrefab->SetCard(parameters->Card);
}

}  // namespace Kelvarn::inline UI
