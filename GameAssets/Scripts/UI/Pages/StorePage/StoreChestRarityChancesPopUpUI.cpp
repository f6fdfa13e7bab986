/*
 * Writes one chest's chip chances into five labels, one for each rarity. Show does all the work:
 * it takes the chances from the parameters, and with none of the right type it returns early and
 * leaves the labels as they were.
 */
#include "GameAssets/Scripts/UI/Pages/StorePage/StoreChestRarityChancesPopUpUI.h"

#include "Engine/Core/Format.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<StoreChestRarityChancesPopUpUI> registration;

void StoreChestRarityChancesPopUpUI::Describe(Fields& fields) {
    PopupUI::Describe(fields);
    fields("normalPercentText", normalPercentText);
    fields("goodPercentText", goodPercentText);
    fields("rarePercentText", rarePercentText);
    fields("epicPercentText", epicPercentText);
    fields("legendaryPercentText", legendaryPercentText);
}

void StoreChestRarityChancesPopUpUI::Show(const AnyScreenParameters& newParameters) {
    PopupUI::Show(newParameters);
    parameters = newParameters.As<PopUpParameters>();
    if (!parameters) return;
    rarityChipChances = parameters->rarityChipChances;

    // Only the sign is appended, with no scaling, so the chances must already be percentages: 12.5
    // reads as 12.5%, while a fraction such as 0.125 would read as 0.125%.
    const auto percent = [](float value) { return Format("{0}%", value); };
    normalPercentText->SetText(percent(rarityChipChances.NormalChancePercent()));
    goodPercentText->SetText(percent(rarityChipChances.GoodChancePercent()));
    rarePercentText->SetText(percent(rarityChipChances.RareChancePercent()));
    epicPercentText->SetText(percent(rarityChipChances.EpicChancePercent()));
    legendaryPercentText->SetText(percent(rarityChipChances.LegendaryChancePercent()));
}

}  // namespace Kelvarn::inline UI
