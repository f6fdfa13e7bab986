/*
 * The gear in stock is sorted by rarity and shown as one cell per item under content. Upgrades,
 * gains, losses and equipping each lead to RefreshInStockList, which replaces the cells, and to
 * RefreshItemUIsAlerts, which picks the cells that get a dot and updates the Gear tab button. New
 * cells have to exist before the dots are given out, so the list is refreshed first on enabling
 * too.
 */
#include "GameAssets/Scripts/UI/Pages/InventoryPage/InStockItemsGridUI.h"

#include <map>

#include "GameAssets/Scripts/Common/Extensions.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Inventory/InventoryManager.h"
#include "GameAssets/Scripts/UI/Pages/InventoryPage/ChipGearButtonScript.h"
#include "GameAssets/Scripts/UI/Pages/InventoryPage/InventoryPage.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<InStockItemsGridUI> registration;

void InStockItemsGridUI::Describe(Fields& fields) {
    fields("content", content);
    fields("inventoryItemObject", inventoryItemObject);
    fields("chipGearButtonsManager", chipGearButtonsManager);
    fields("canvasGroup", canvasGroup);
    fields("emptyLabel", emptyLabel, Optional);
}

void InStockItemsGridUI::OnEnable() {
    InventoryManager& inventory = Global::InventoryManager();
    for (Event<>* event : {&inventory.OnUpgrade, &inventory.OnRecieveDelete, &inventory.OnEquip}) {
        event->Add(this, &InStockItemsGridUI::RefreshInStockList);
        event->Add(this, &InStockItemsGridUI::RefreshItemUIsAlerts);
    }
    RefreshInStockList();
    RefreshItemUIsAlerts();
}

void InStockItemsGridUI::OnDisable() {
    InventoryManager& inventory = Global::InventoryManager();
    inventory.OnUpgrade.Remove(this);
    inventory.OnRecieveDelete.Remove(this);
    inventory.OnEquip.Remove(this);
}

void InStockItemsGridUI::Show(bool show) {
    canvasGroup->SetAlpha(show ? 1.0f : 0.0f);
    canvasGroup->SetInteractable(show);
    canvasGroup->SetBlocksRaycasts(show);
}

// Destroys the old cells and builds new ones from a cleaned, sorted copy, so the caller's list is
// left as it was. Cells and items share one order: itemUIs[i] shows currentItems[i].
void InStockItemsGridUI::SetUpList(const InventoryItems& items) {
    DestroyAll(itemUIs);
    currentItems = items;
    std::erase(currentItems, nullptr);
    // Stable, so items of equal rarity keep the order of the list passed in, and the choice of the
    // dotted cell among equals stays predictable.
    std::ranges::stable_sort(currentItems, std::ranges::greater(), &InventoryItem::Rarity);
    for (const std::shared_ptr<InventoryItem>& item : currentItems) {
        const Ref<InventoryItemUI> cell = inventoryItemObject.Create({.parent = content});
        cell->Initialize(item, {cell.Get(), &InventoryItemUI::OpenItemsPopUp});
        itemUIs.push_back(cell);
    }
    if (emptyLabel) emptyLabel->SetActive(currentItems.empty());
}

void InStockItemsGridUI::RefreshInStockList() {
    const InventoryItems items = Global::InventoryManager().GetInStockItems();
    Log::Message("RefreshInStockList");
    Log::Message("InStock Count = {0}", static_cast<std::int64_t>(items.size()));
    SetUpList(items);
}

// Clears each dot first, then gives one to the best wearable cell of each type. With wearable
// items of one type at rarities 3, 3 and 1, the first cell gets the dot: the second is not rarer,
// and neither is the third.
void InStockItemsGridUI::RefreshItemUIsAlerts() {
    Log::Message("Refreshing Alerts...");
    const InventoryManager& inventory = Global::InventoryManager();
    for (const Ref<InventoryItemUI>& cell : itemUIs) cell->SetEquipAlert(false);

    // The first cell of a type stays unless a rarer one comes; the grid is sorted, so that is the earliest.
    std::map<ItemTypes, Ref<InventoryItemUI>> best;
    for (const Ref<InventoryItemUI>& cell : itemUIs) {
        const std::shared_ptr<InventoryItem>& item = cell->Item();
        // Has to come before best is indexed: indexing adds an entry, and an entry left without a
        // cell would break the loop below and light the tab for nothing.
        if (!item || !inventory.IsItemCanBeEquipped(*item)) continue;
        Ref<InventoryItemUI>& kept = best[item->ItemType];
        if (!kept || item->Rarity > kept->Item()->Rarity) kept = cell;
    }
    for (const auto& [type, cell] : best) cell->SetEquipAlert(true);

    chipGearButtonsManager->TurnAlert(InventoryPage::InStockGridType::Gear,
                                      !best.empty() || inventory.HasMergeableItems());
}

}  // namespace Kelvarn::inline UI
