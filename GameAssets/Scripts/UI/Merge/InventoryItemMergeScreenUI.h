#pragma once

#include "Engine/UI/ScrollView.h"
#include "GameAssets/Scripts/UI/Buttons/AnimatedButtonUI.h"
#include "GameAssets/Scripts/UI/Merge/InStockItemsForMergeUI.h"
#include "GameAssets/Scripts/UI/Merge/MergeScreenItemHolder.h"
#include "GameAssets/Scripts/UI/PopupUI.h"

namespace Kelvarn {

/// Fuses three alike items, of one title and one rarity, into one of the next rarity. The player picks them
/// into three holders from the candidates, or lets Fuse All fuse every group there is. The survivor of a fuse
/// is the worn item among the three, or else the last; the other two are gone.
class InventoryItemMergeScreenUI final : public PopupUI {
public:
    void Describe(Fields& fields) override;

    /// Into the first empty holder; with none, nowhere.
    void AddItemToMergeThree(std::shared_ptr<InventoryItem> item);
    void OnItemHolderStatusChange(std::shared_ptr<InventoryItem> item);

    /// Whether a holder holds this very item.
    bool CheckIsItemChoosed(const std::shared_ptr<InventoryItem>& item) const;
    bool CheckAllHoldersFilled() const;

    /// Whether three alike items below Legendary are there, in stock or worn.
    static bool CheckCanFuseAll();

    void Fuse();
    void FuseAll();
    void ClosePanel() { Hide(); }

    const std::vector<Ref<MergeScreenItemHolder>>& ItemHolders() const { return itemHolders; }
    Ref<InStockItemsForMergeUI> ItemsForMerge() const { return itemsForMerge; }
    Ref<ButtonUI> FuseButton() const { return fuseButton; }
    Ref<AnimatedButtonUI> FuseAllButton() const { return fuseAllButton; }

protected:
    void OnCreate() override;
    void OnScreenShown() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;

    std::vector<Ref<MergeScreenItemHolder>> itemHolders;
    Ref<InStockItemsForMergeUI> itemsForMerge;
    Ref<ButtonUI> closeButton;
    Ref<ButtonUI> fuseButton;
    Ref<AnimatedButtonUI> fuseAllButton;
    Ref<ScrollView> scrollRect;
};

}  // namespace Kelvarn
