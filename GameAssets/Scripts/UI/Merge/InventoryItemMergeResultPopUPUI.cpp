/*
 * Presents a single fused item with the sprite of the characteristic it upgrades and the value
 * before and after. Show reads both values from the item itself, so its rarity must already be
 * raised when the popup opens.
 */
#include "GameAssets/Scripts/UI/Merge/InventoryItemMergeResultPopUPUI.h"

#include "Engine/Core/Format.h"
#include "GameAssets/Scripts/GeneralParameters.h"
#include "GameAssets/Scripts/Global.h"

namespace Kelvarn {

const ComponentRegistration<InventoryItemMergeResultPopUPUI> registration;

void InventoryItemMergeResultPopUPUI::Describe(Fields& fields) {
    PopupUI::Describe(fields);
    fields("ResultItemUI", ResultItemUI);
    fields("specSprite", specSprite);
    fields("valueFromText", valueFromText);
    fields("valueToText", valueToText);
    fields("characteristicsSprites", characteristicsSprites);
}

void InventoryItemMergeResultPopUPUI::Show(const AnyScreenParameters& newParameters) {
    PopupUI::Show(newParameters);
    parameters = newParameters.As<PopUpParameters>();
    // PopupUI::Show has run by now, so without a usable item the popup still opens and its fields
    // keep their former content.
    if (!parameters || !parameters->item || !parameters->item->Config()) return;

    const InventoryItem& item = *parameters->item;
    ResultItemUI->Initialize(parameters->item);
    // The enum's number is the index into characteristicsSprites, so the two orders must agree. A
    // number past the end leaves the sprite as it was.
    const auto characteristic = static_cast<std::size_t>(item.GetUpgradingCharacteristics());
    if (characteristic < characteristicsSprites.size())
        specSprite->SetSprite(characteristicsSprites[characteristic]);
    valueFromText->SetText(Format("{0}", item.GetPreviousRarityValue()));
    valueToText->SetText(Format("{0}", item.GetCurLevelValue()));
}

void InventoryItemMergeResultPopUPUI::ClosePanel() {
    Global::GeneralParameters()->ClickButtonSound().Play();
    Hide();
}

}  // namespace Kelvarn
