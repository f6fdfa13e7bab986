#pragma once

#include "GameAssets/Scripts/UI/Pages/InventoryPage/InventoryItemUI.h"
#include "GameAssets/Scripts/UI/PopupUI.h"

namespace Kelvarn {

/// What one fuse made: the survivor at its new rarity, and its value before and after.
class InventoryItemMergeResultPopUPUI final : public PopupUI {
public:
    struct PopUpParameters : ScreenParameters {
        std::shared_ptr<InventoryItem> item;
    };

    void Describe(Fields& fields) override;
    void Show(const AnyScreenParameters& parameters = {}) override;

    /// With the click sound, for a control that is not one of the popup's close buttons.
    void ClosePanel();

private:
    Ref<InventoryItemUI> ResultItemUI;
    Ref<Image> specSprite;
    Ref<Label> valueFromText;
    Ref<Label> valueToText;
    std::vector<Ref<const Sprite>> characteristicsSprites;  // By characteristic: attack, health.

    std::optional<PopUpParameters> parameters;
};

}  // namespace Kelvarn
