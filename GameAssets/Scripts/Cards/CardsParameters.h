#pragma once

#include "GameAssets/Scripts/Cards/CardConfig.h"
#include "GameAssets/Scripts/Common/ParametersAsset.h"

namespace Kelvarn::inline Cards {

class CardsParameters final : public ParametersAsset<CardsParameters> {
public:
    void Describe(Fields& fields) override;

    /// The chance of an extra flip, at the first flip ever and later.
    float FirstExtraChance() const { return firstExtraChance; }
    float ExtraChance() const { return extraChance; }

    const std::vector<Ref<const CardConfig>>& Cards() const { return cards; }

    /// A new player's first offer.
    const std::vector<Ref<const CardConfig>>& InitialCards() const { return initialCards; }

    /// The card that builds the first turret of a kind, or none.
    Ref<const CardConfig> GetBuildCard(Ref<const TurretConfig> turret) const;

private:
    float firstExtraChance = 0;
    float extraChance = 0;
    std::vector<Ref<const CardConfig>> cards;
    std::vector<Ref<const CardConfig>> initialCards;
};

}  // namespace Kelvarn::inline Cards
