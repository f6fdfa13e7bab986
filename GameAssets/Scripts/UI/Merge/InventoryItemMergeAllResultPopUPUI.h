#pragma once

#include "Engine/UI/ScrollView.h"
#include "GameAssets/Scripts/UI/Pages/InventoryPage/InventoryItemUI.h"
#include "GameAssets/Scripts/UI/PopupUI.h"

namespace Kelvarn {

/// What Fuse All made: every upgraded item, large, each opening its own popup.
class InventoryItemMergeAllResultPopUPUI final : public PopupUI {
public:
    static constexpr float CellScale = 1.5f;

    struct PopUpParameters : ScreenParameters {
        InventoryItems items;
    };

    void Describe(Fields& fields) override;
    void Show(const AnyScreenParameters& parameters = {}) override;

    /// With the click sound, for a control that is not one of the popup's close buttons.
    void ClosePanel();

    const std::vector<Ref<InventoryItemUI>>& ItemUIs() const { return itemUIs; }

protected:
    void OnCreate() override;
    void OnScreenShown() override;

private:
    Ref<ScrollView> scrollView;
    Template<InventoryItemUI> inventoryItemObject;
    std::vector<Ref<InventoryItemUI>> itemUIs;

    std::optional<PopUpParameters> parameters;
};

}  // namespace Kelvarn
