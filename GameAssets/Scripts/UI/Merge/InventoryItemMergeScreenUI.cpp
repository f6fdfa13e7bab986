/*
 * Lets the player gather three alike items in holders and fuse them, or fuses every group in one
 * go. Each holder reports its changes to OnItemHolderStatusChange, which rebuilds the candidates,
 * locks those that do not match and sets both buttons. Fuse works on what the holders hold, while
 * FuseAll works on a list taken from the inventory and empties the holders afterwards. Both change
 * the inventory first and then open a result popup.
 */
#include "GameAssets/Scripts/UI/Merge/InventoryItemMergeScreenUI.h"

#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Inventory/InventoryManager.h"
#include "GameAssets/Scripts/Tutorials/ETutorialType.h"
#include "GameAssets/Scripts/UI/Merge/InventoryItemMergeAllResultPopUPUI.h"
#include "GameAssets/Scripts/UI/Merge/InventoryItemMergeResultPopUPUI.h"
#include "GameAssets/Scripts/UI/UIController.h"

namespace Kelvarn {

const ComponentRegistration<InventoryItemMergeScreenUI> registration;

namespace {

// Relies on RarityType being declared in rising order. Legendary items are left out because they
// are not fused any further.
bool IsBelowLegendary(const std::shared_ptr<InventoryItem>& item) {
    return item->Rarity < InventoryItem::RarityType::Legendary;
}

}  // namespace

void InventoryItemMergeScreenUI::Describe(Fields& fields) {
    PopupUI::Describe(fields);
    fields("itemHolders", itemHolders);
    fields("itemsForMerge", itemsForMerge);
    fields("closeButton", closeButton);
    fields("fuseButton", fuseButton);
    fields("fuseAllButton", fuseAllButton);
    fields("scrollRect", scrollRect);
}

void InventoryItemMergeScreenUI::OnCreate() {
    PopupUI::OnCreate();
    // Has to come before a holder gets an item, since SetNewItem and DeleteItemFromSlot both
    // report through this callback.
    for (const Ref<MergeScreenItemHolder>& holder : itemHolders)
        holder->Initialize({this, &InventoryItemMergeScreenUI::OnItemHolderStatusChange});
    // It scrolls only once it stands still.
    scrollRect->SetEnabled(false);
}

void InventoryItemMergeScreenUI::OnScreenShown() {
    PopupUI::OnScreenShown();
    scrollRect->SetEnabled(true);
}

void InventoryItemMergeScreenUI::OnEnable() {
    // Each Add here has its Remove in OnDisable, so a screen that is opened again does not answer
    // one click twice.
    closeButton->Clicked.Add(this, &InventoryItemMergeScreenUI::ClosePanel);
    fuseButton->Clicked.Add(this, &InventoryItemMergeScreenUI::Fuse);
    fuseAllButton->Clicked.Add(this, &InventoryItemMergeScreenUI::FuseAll);
}

void InventoryItemMergeScreenUI::OnDisable() {
    closeButton->Clicked.Remove(this);
    fuseButton->Clicked.Remove(this);
    fuseAllButton->Clicked.Remove(this);
}

void InventoryItemMergeScreenUI::OnFirstFrame() {
    // No holder need have reported a change yet, so the buttons get their first state here.
    fuseButton->SetInteractable(CheckAllHoldersFilled());
    fuseAllButton->SetInteractable(CheckCanFuseAll());
}

void InventoryItemMergeScreenUI::AddItemToMergeThree(std::shared_ptr<InventoryItem> item) {
    const auto empty =
        std::ranges::find_if(itemHolders, [](const auto& holder) { return !holder->CurrentItem(); });
    // SetNewItem already reports through the holder's callback. The call below refreshes once
    // more, and is the only refresh when no holder was empty.
    if (empty != itemHolders.end()) (*empty)->SetNewItem(item);
    OnItemHolderStatusChange(std::move(item));
}

void InventoryItemMergeScreenUI::OnItemHolderStatusChange(std::shared_ptr<InventoryItem> /*item*/) {
    itemsForMerge->RefreshInStockList();
    std::shared_ptr<InventoryItem> first;
    // The first item found sets the kind the others must match. With holders empty, A, A it is the
    // A of the second; with all of them empty it stays null, which unlocks every cell.
    for (const Ref<MergeScreenItemHolder>& holder : itemHolders) {
        if ((first = holder->CurrentItem())) break;
    }
    itemsForMerge->FilterStockList(first);
    fuseButton->SetInteractable(CheckAllHoldersFilled());
    fuseAllButton->SetInteractable(CheckCanFuseAll());
}

bool InventoryItemMergeScreenUI::CheckIsItemChoosed(const std::shared_ptr<InventoryItem>& item) const {
    // Compares pointers, so another item of the same title and rarity does not count as chosen.
    // The null check is needed because an empty holder would otherwise match a null item.
    return item && std::ranges::any_of(itemHolders,
                                       [&](const auto& holder) { return holder->CurrentItem() == item; });
}

bool InventoryItemMergeScreenUI::CheckAllHoldersFilled() const {
    return std::ranges::all_of(itemHolders,
                               [](const auto& holder) { return holder->CurrentItem() != nullptr; });
}

bool InventoryItemMergeScreenUI::CheckCanFuseAll() {
    return Global::InventoryManager().HasMergeableItems();
}

void InventoryItemMergeScreenUI::Fuse() {
    // Fuse is public and can be called without the button, so it checks the holders itself.
    if (!CheckAllHoldersFilled()) return;
    Log::Message("Fuse");
    InventoryManager& inventory = Global::InventoryManager();
    std::shared_ptr<InventoryItem> survivor;
    for (std::size_t i = 0; i < itemHolders.size(); ++i) {
        const Ref<MergeScreenItemHolder> holder = itemHolders[i];
        // A copy of the pointer, not a reference: DeleteItemFromSlot clears the holder's own
        // pointer while the item is still in use here.
        const std::shared_ptr<InventoryItem> item = holder->CurrentItem();
        if (!item) continue;
        const bool isLast = i + 1 == itemHolders.size();
        // A worn item survives wherever it lies; the last one survives only if none before it did.
        // Plain, worn, plain gives delete, upgrade, delete, and three plain items give delete,
        // delete, upgrade.
        if (item->isEquipped || (isLast && !survivor)) {
            inventory.UpgradeInventoryItemRarity(*item);
            survivor = item;
        } else {
            inventory.Delete(*item);
        }
        // This calls back into OnItemHolderStatusChange and rebuilds the candidates, so the
        // inventory has to be changed before it.
        holder->DeleteItemFromSlot(item);
    }
    if (!survivor) return;

    InventoryItemMergeResultPopUPUI::PopUpParameters parameters;
    parameters.item = survivor;
    Global::UIController()->ShowScreen<InventoryItemMergeResultPopUPUI>(parameters);
    SetCompleted(ETutorialType::FuseItems);
}

void InventoryItemMergeScreenUI::FuseAll() {
    InventoryManager& inventory = Global::InventoryManager();
    // A working list that the loop keeps in step by hand with each delete and upgrade.
    InventoryItems pool = inventory.GetFusableItems();
    // Each round fuses one group and shrinks the pool by two, so the loop ends. Nine alike items
    // two rarities below Legendary go 9, 7, 5, 3, 1: three fuses make three items of the next
    // rarity, and a fourth makes those into one Legendary.
    while (true) {
        InventoryItems belowLegendary;
        std::ranges::copy_if(pool, std::back_inserter(belowLegendary), IsBelowLegendary);
        // The sorted list begins with the members of the first group that can fuse, if there is one; three
        // alike items at its head can be no other group's.
        const InventoryItems sorted = InStockItemsForMergeUI::GetSortedMergeableItems(belowLegendary);
        if (sorted.size() < InventoryManager::ItemsInAFuse) break;
        const InventoryItems three(sorted.begin(), sorted.begin() + InventoryManager::ItemsInAFuse);
        const auto alike = [&](const auto& item) {
            return item->Rarity == three[0]->Rarity && item->GetItemTitle() == three[0]->GetItemTitle();
        };
        // An unlike item among the first three means that no group of three is left, as with two
        // of one kind and one of another.
        if (!std::ranges::all_of(three, alike)) break;

        const auto worn = std::ranges::find_if(three, &InventoryItem::isEquipped);
        // The same choice as in Fuse, so a worn item is upgraded rather than deleted.
        const std::shared_ptr<InventoryItem> survivor = worn != three.end() ? *worn : three.back();
        for (const auto& item : three) {
            if (item == survivor)
                inventory.UpgradeInventoryItemRarity(*item);
            else
                inventory.Delete(*item);
            // The survivor is taken out too and put back below. The copies in `three` keep the
            // items alive meanwhile.
            std::erase(pool, item);
        }
        // Back in at its new rarity, the survivor can be part of a later round's three.
        pool.push_back(survivor);
    }

    InventoryItems upgraded;
    // Read from the final pool, so a result that a later round used up is not listed, and one
    // upgraded twice is listed once.
    std::ranges::copy_if(pool, std::back_inserter(upgraded), &InventoryItem::PreviousLevelWasMerged);
    Log::Message("FuseAll: Final Upgraded Items Count = {0}", upgraded.size());
    if (!upgraded.empty()) {
        InventoryItemMergeAllResultPopUPUI::PopUpParameters parameters;
        parameters.items = upgraded;
        Global::UIController()->ShowScreen<InventoryItemMergeAllResultPopUPUI>(parameters);
        SetCompleted(ETutorialType::FuseItems);
    }
    // Only in memory: the next save takes it along.
    for (const auto& item : upgraded) item->PreviousLevelWasMerged = false;

    itemsForMerge->RefreshInStockList();
    // The items held may have been deleted or upgraded by the loop, so no holder may keep its
    // item.
    for (const Ref<MergeScreenItemHolder>& holder : itemHolders) {
        if (const std::shared_ptr<InventoryItem> item = holder->CurrentItem())
            holder->DeleteItemFromSlot(item);
    }
    // With all holders empty nothing has called back, so the button is set here as well.
    fuseAllButton->SetInteractable(CheckCanFuseAll());
}

}  // namespace Kelvarn
