/*
 * Filters the card list down to one owner, sorts it and puts a view of each card under its tier's
 * group. Shown without parameters of its own kind, it falls back to the hero's cards. Scrolling is
 * off from creation until the shown event.
 */
#include "GameAssets/Scripts/UI/Screens/CardsInfoPopupUI.h"

#include "GameAssets/Scripts/Cards/CardsParameters.h"
#include "GameAssets/Scripts/Common/Lists.h"
#include "GameAssets/Scripts/Global.h"

namespace Kelvarn::inline UI::inline Screens {

const ComponentRegistration<CardsInfoPopupUI> registration;

void CardsInfoPopupUI::Describe(Fields& fields) {
    PopupUI::Describe(fields);
    fields("scrollView", scrollView);
    fields("cardContentPrefab", cardContentPrefab);
    fields("tierGroups", tierGroups);

    fields.Require(tierGroups.size() == CardConfig::HighestTier, "tierGroups", "needs one for each tier");
}

void CardsInfoPopupUI::OnCreate() {
    PopupUI::OnCreate();
    // It scrolls only once it stands still.
    scrollView->SetEnabled(false);
}

void CardsInfoPopupUI::Show(const AnyScreenParameters& newParameters) {
    PopupUI::Show(newParameters);
    parameters = newParameters.As<Parameters>().value_or(Parameters{});

    // A turret's build card is no upgrade of it.
    std::vector<Ref<const CardConfig>> cards =
        Filtered(Global::CardsParameters()->Cards(), [&](const Ref<const CardConfig>& card) {
            return card && card->Turret() == parameters.Turret && !(card->Turret() && !card->Unlocker());
        });
    // Tier comes first, and within a tier false sorts before true, so the ultra cards stand last;
    // equals keep the list's order.
    std::ranges::stable_sort(cards, {}, [](const Ref<const CardConfig>& card) {
        return std::pair(card->Tier(), card->IsUltra());
    });

    // Tier 1 goes to group 0, so tiers must lie between 1 and HighestTier.
    for (const Ref<const CardConfig>& card : cards)
        cardContentPrefab.Create({.parent = tierGroups[card->Tier() - 1]})->SetCard(card);
}

void CardsInfoPopupUI::OnScreenShown() {
    PopupUI::OnScreenShown();
    scrollView->SetEnabled(true);
}

}  // namespace Kelvarn::inline UI::inline Screens
