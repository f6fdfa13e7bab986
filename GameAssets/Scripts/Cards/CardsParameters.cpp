/*
 * Lists the card settings by name and finds the card that builds a kind of turret. In a checking
 * pass, that same lookup shows whether each turret in the bank has a build card.
 */
#include "GameAssets/Scripts/Cards/CardsParameters.h"

#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Turrets/TurretsBank.h"

namespace Kelvarn::inline Cards {

void CardsParameters::Describe(Fields& fields) {
    fields("firstExtraChance", firstExtraChance);
    fields("extraChance", extraChance);
    fields("cards", cards);
    fields("initialCards", initialCards);

    if (!fields.IsChecking()) return;
    fields.Require(initialCards.size() == 3, "initialCards", "must be three");
    for (const Ref<const TurretConfig>& turret : Global::TurretsBank()->Items()) {
        if (turret && !GetBuildCard(turret))
            fields.Require(false, "cards", Format("none of them builds {0}", turret->Path()));
    }
}

Ref<const CardConfig> CardsParameters::GetBuildCard(Ref<const TurretConfig> turret) const {
    for (const Ref<const CardConfig>& card : cards) {
        // The first match in list order wins. A null turret would match a card that has none, so
        // Describe tests the turret first.
        if (card && card->Turret() == turret && !card->Unlocker()) return card;
    }
    return nullptr;
}

}  // namespace Kelvarn::inline Cards
