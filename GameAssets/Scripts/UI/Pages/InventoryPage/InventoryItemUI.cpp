/*
 * A grid cell that is given an item and a click action by its owner, draws the item and hands it
 * to the action when tapped. OpenItemsPopUp can serve as that action; it gives the popup
 * RefreshItem as its change callback, so the cell is redrawn from the same item.
 */
#include "GameAssets/Scripts/UI/Pages/InventoryPage/InventoryItemUI.h"

#include "Engine/Core/Format.h"
#include "GameAssets/Scripts/Common/Saturating.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Inventory/InventoryManager.h"
#include "GameAssets/Scripts/UI/Screens/InventoryItemPopupUI.h"
#include "GameAssets/Scripts/UI/UIController.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<InventoryItemUI> registration;

void InventoryItemUI::Describe(Fields& fields) {
    fields("button", button);
    fields("backImage", backImage);
    fields("rarityBackImages", rarityBackImages);
    fields("iconImage", iconImage);
    fields("typeIconImage", typeIconImage);
    fields("levelText", levelText);
    fields("lockPanel", lockPanel);
    fields("alertPoint", alertPoint);
}

void InventoryItemUI::OnCreate() {
    button->Clicked.Add(this, &InventoryItemUI::OnClicked);
}

void InventoryItemUI::Initialize(std::shared_ptr<InventoryItem> item, ClickAction action) {
    inventoryItem = std::move(item);
    onClickAction = std::move(action);
    itemConfig = inventoryItem ? inventoryItem->Config() : nullptr;
    // Without an item or its config nothing is drawn, though the item and action are already
    // stored, so a tap still calls the action with them.
    if (!itemConfig) return;

    iconImage->SetSprite(itemConfig->Icon());
    typeIconImage->SetSprite(Global::InventoryManager().GetIconForItemType(inventoryItem->ItemType));
    // Levels count from zero, so level 0 reads "1". The sum is made in 64 bits so that a 32-bit
    // level at its maximum doesn't overflow.
    levelText->SetText(Format("{0}", Saturated(inventoryItem->Level + std::int64_t{1})));
    const auto rarity = static_cast<std::size_t>(inventoryItem->Rarity);
    // A rarity with no slab in the list leaves the current picture in place.
    if (rarity < rarityBackImages.size()) backImage->SetSprite(rarityBackImages[rarity]);
}

void InventoryItemUI::RefreshItem() {
    // Both arguments are copied into the parameters, so Initialize can move them back into the
    // same members.
    Initialize(inventoryItem, onClickAction);
}

void InventoryItemUI::LockItem(bool l) {
    lockPanel->SetActive(l);
    button->SetInteractable(!l);
}

void InventoryItemUI::OnClicked() {
    if (onClickAction) onClickAction(inventoryItem);
}

void InventoryItemUI::OpenItemsPopUp(std::shared_ptr<InventoryItem> item) {
    Screens::InventoryItemPopupUI::PopUpParameters parameters;
    parameters.item = std::move(item);
    parameters.onChange = Callback<>(this, &InventoryItemUI::RefreshItem);
    Global::UIController()->ShowScreen<Screens::InventoryItemPopupUI>(parameters);
}

}  // namespace Kelvarn::inline UI
