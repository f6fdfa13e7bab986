#include "GameAssets/Scripts/UI/Merge/MergeScreenItemHolder.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<MergeScreenItemHolder> registration;

void MergeScreenItemHolder::Describe(Fields& fields) {
    fields("emptySlotImage", emptySlotImage);
    fields("CurrentItemUI", CurrentItemUI);
}

void MergeScreenItemHolder::SetNewItem(std::shared_ptr<InventoryItem> item) {
    currentItem = std::move(item);
    // The cell's own tap gives the item back, and may come while that cell is being set up again.
    CurrentItemUI->Initialize(currentItem, StatusChange(this, &MergeScreenItemHolder::DeleteItemFromSlot));
    CurrentItemUI->SetEquipAlert(false);
    CurrentItemUI->LockItem(false);
    OnStatusChange(currentItem);
    ShowItemUI(true);
}

void MergeScreenItemHolder::DeleteItemFromSlot(std::shared_ptr<InventoryItem> /*item*/) {
    currentItem = nullptr;
    OnStatusChange(nullptr);
    ShowItemUI(false);
}

void MergeScreenItemHolder::ShowItemUI(bool show) {
    CurrentItemUI->Object().SetActive(show);
    emptySlotImage->SetActive(!show);
}

}  // namespace Kelvarn::inline UI
