/*
 * The chips in stock become stacks, and each stack becomes one cell under content. While enabled,
 * the grid listens to the chips manager: RefreshInStockList fetches the stock and has SetUpList
 * rebuild the cells, then RefreshChipAlerts sets the dots on those cells and on the Chip tab
 * button. Both work on chipUIs, so the rebuild has to come before the dots.
 */
#include "GameAssets/Scripts/UI/Pages/InventoryPage/InStockChipsGridUI.h"

#include "GameAssets/Scripts/ChipSystem/ChipsManager.h"
#include "GameAssets/Scripts/Common/Extensions.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/UI/Pages/InventoryPage/ChipGearButtonScript.h"

namespace Kelvarn::inline Chips {

const ComponentRegistration<InStockChipsGridUI> registration;

// Looks through the stacks so far for the same ID and rarity, and either counts the chip there or
// opens a new stack with it. Chips (ID 7, rarity 0), (ID 4, rarity 2), (ID 7, rarity 0) give ID 7
// with count 2 and ID 4 with count 1, and the sort then puts ID 4 first.
std::vector<ChipStack> StackChips(const ChipList& chips) {
    std::vector<ChipStack> stacks;
    for (const std::shared_ptr<Chip>& chip : chips) {
        if (!chip) continue;
        const auto stack = std::ranges::find_if(stacks, [&](const ChipStack& other) {
            return other.chip->ID == chip->ID && other.chip->Rarity == chip->Rarity;
        });
        if (stack != stacks.end())
            ++stack->count;
        else
            stacks.push_back({chip, 1});
    }
    // A stable sort, so stacks of equal rarity don't change places from one rebuild to the next
    // while the stock keeps its order.
    std::ranges::stable_sort(stacks, std::ranges::greater(),
                             [](const ChipStack& stack) { return stack.chip->Rarity; });
    return stacks;
}

void InStockChipsGridUI::Describe(Fields& fields) {
    fields("content", content);
    fields("inventoryItemObject", inventoryItemObject);
    fields("chipGearButtonsManager", chipGearButtonsManager);
    fields("canvasGroup", canvasGroup);
    fields("emptyLabel", emptyLabel, Optional);
}

void InStockChipsGridUI::OnEnable() {
    ChipsManager& chips = Global::ChipsManager();
    for (Event<>* event : {&chips.OnRecieveDelete, &chips.OnEquip}) {
        event->Add(this, &InStockChipsGridUI::RefreshInStockList);
        event->Add(this, &InStockChipsGridUI::RefreshChipAlerts);
    }
    RefreshInStockList();
    RefreshChipAlerts();
}

void InStockChipsGridUI::OnDisable() {
    Global::ChipsManager().OnRecieveDelete.Remove(this);
    Global::ChipsManager().OnEquip.Remove(this);
}

void InStockChipsGridUI::Show(bool show) {
    canvasGroup->SetAlpha(show ? 1.0f : 0.0f);
    canvasGroup->SetInteractable(show);
    canvasGroup->SetBlocksRaycasts(show);
}

void InStockChipsGridUI::SetUpList(const ChipList& chips) {
    DestroyAll(chipUIs);
    Log::Message("Number of chips: {0}", static_cast<std::int64_t>(chips.size()));
    currentChips = chips;
    // Empty entries go before the label is decided, so a list of nothing but nulls counts as an
    // empty stock.
    std::erase(currentChips, nullptr);
    for (const ChipStack& stack : StackChips(currentChips)) {
        const Ref<ChipUI> cell = inventoryItemObject.Create({.parent = content});
        cell->Initialize(stack.chip, {cell.Get(), &ChipUI::OpenItemsPopUp}, stack.count, false);
        chipUIs.push_back(cell);
    }
    if (emptyLabel) emptyLabel->SetActive(currentChips.empty());
}

void InStockChipsGridUI::RefreshInStockList() {
    const ChipList chips = Global::ChipsManager().GetInStockChips();
    Log::Message("RefreshInStockList");
    Log::Message("InStock Count = {0}", static_cast<std::int64_t>(chips.size()));
    SetUpList(chips);
}

// A cell stands for a whole stack, so its first chip is the one asked about. The tab's dot also
// lights when chips can be merged, even if no cell has a dot.
void InStockChipsGridUI::RefreshChipAlerts() {
    ChipsManager& chips = Global::ChipsManager();
    bool anyDot = false;
    for (const Ref<ChipUI>& cell : chipUIs) {
        const bool recommended = cell->GetChip() && chips.IsChipRecomendedToBeEquipped(*cell->GetChip());
        cell->SetEquipAlert(recommended);
        anyDot = anyDot || recommended;
    }
    chipGearButtonsManager->TurnAlert(UI::InventoryPage::InStockGridType::Chip,
                                      anyDot || chips.HasMergableChips());
}

}  // namespace Kelvarn::inline Chips
