/*
 * Shows a batch of fused items as enlarged cells in a scroll area. Show takes the items from its
 * parameters and rebuilds the cells from scratch, while scrolling stays off from creation until
 * OnScreenShown first turns it on.
 */
#include "GameAssets/Scripts/UI/Merge/InventoryItemMergeAllResultPopUPUI.h"

#include "GameAssets/Scripts/Common/Extensions.h"
#include "GameAssets/Scripts/GeneralParameters.h"
#include "GameAssets/Scripts/Global.h"

namespace Kelvarn {

const ComponentRegistration<InventoryItemMergeAllResultPopUPUI> registration;

void InventoryItemMergeAllResultPopUPUI::Describe(Fields& fields) {
    PopupUI::Describe(fields);
    fields("scrollView", scrollView);
    fields("inventoryItemObject", inventoryItemObject);
}

void InventoryItemMergeAllResultPopUPUI::OnCreate() {
    PopupUI::OnCreate();
    // It scrolls only once it stands still.
    scrollView->SetEnabled(false);
}

void InventoryItemMergeAllResultPopUPUI::Show(const AnyScreenParameters& newParameters) {
    PopupUI::Show(newParameters);
    parameters = newParameters.As<PopUpParameters>();
    // The old cells go before the parameters are checked, so a call without PopUpParameters does
    // not show the items of an earlier fuse.
    DestroyAll(itemUIs);
    if (!parameters) return;
    for (const auto& item : parameters->items) {
        // An empty pointer or an item without a config gets no cell, so ItemUIs can be shorter
        // than the list passed in.
        if (!item || !item->Config()) continue;
        const Ref<InventoryItemUI> cell =
            inventoryItemObject.Create({.parent = scrollView->Content().Object()});
        cell->Object().GetTransform().SetLocalScale(Vec3(CellScale));
        cell->Initialize(item, {cell, &InventoryItemUI::OpenItemsPopUp});
        itemUIs.push_back(cell);
    }
}

void InventoryItemMergeAllResultPopUPUI::OnScreenShown() {
    PopupUI::OnScreenShown();
    scrollView->SetEnabled(true);
}

void InventoryItemMergeAllResultPopUPUI::ClosePanel() {
    Global::GeneralParameters()->ClickButtonSound().Play();
    Hide();
}

}  // namespace Kelvarn
