#pragma once

#include "GameAssets/Scripts/UI/Pages/InventoryPage/InventoryItemUI.h"

namespace Kelvarn::inline UI {

/// One of the fuse screen's three places. It shows its item, or an empty well; a tap on the item takes it
/// out.
class MergeScreenItemHolder final : public Component {
public:
    using StatusChange = Callback<std::shared_ptr<InventoryItem>>;

    void Describe(Fields& fields) override;

    /// Where it reports each change: the item it now holds, or none.
    void Initialize(StatusChange callback) { OnStatusChange = std::move(callback); }

    void SetNewItem(std::shared_ptr<InventoryItem> item);
    void DeleteItemFromSlot(std::shared_ptr<InventoryItem> item);
    void ShowItemUI(bool show);

    const std::shared_ptr<InventoryItem>& CurrentItem() const { return currentItem; }
    Ref<InventoryItemUI> ItemUI() const { return CurrentItemUI; }

    StatusChange OnStatusChange;

private:
    void OnCreate() override { ShowItemUI(currentItem != nullptr); }

    std::shared_ptr<InventoryItem> currentItem;
    Ref<SceneObject> emptySlotImage;
    Ref<InventoryItemUI> CurrentItemUI;
};

}  // namespace Kelvarn::inline UI
