/*
 * Declares a popup that only displays chances and hands nothing back to its opener.
 */
#pragma once

#include "GameAssets/Scripts/StoreChests/StoreChestsParameters.h"
#include "GameAssets/Scripts/UI/PopupUI.h"

namespace Kelvarn::inline UI {

/// The chances of each chip rarity in one chest, as percentages.
class StoreChestRarityChancesPopUpUI final : public PopupUI {
public:
    // The chances travel by value, so the popup doesn't depend on the chest panel that opened it.
    struct PopUpParameters : ScreenParameters {
        StoreChestsParameters::RarityChipChance rarityChipChances;
    };

    void Describe(Fields& fields) override;
    void Show(const AnyScreenParameters& parameters = {}) override;

private:
    Ref<Label> normalPercentText;
    Ref<Label> goodPercentText;
    Ref<Label> rarePercentText;
    Ref<Label> epicPercentText;
    Ref<Label> legendaryPercentText;

    std::optional<PopUpParameters> parameters;
    StoreChestsParameters::RarityChipChance rarityChipChances;
};

}  // namespace Kelvarn::inline UI
