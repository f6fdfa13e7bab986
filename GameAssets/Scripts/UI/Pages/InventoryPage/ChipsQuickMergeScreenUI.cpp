/*
 * Previews a quick merge and carries it out when confirmed. The cells are built on the first frame
 * from the groups that the chips manager finds. Confirm does not pass that preview on: the manager
 * does the merge itself, and the chips it returns go to the result popup.
 */
#include "GameAssets/Scripts/UI/Pages/InventoryPage/ChipsQuickMergeScreenUI.h"

#include "GameAssets/Scripts/ChipSystem/ChipsManager.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/UI/Pages/InventoryPage/ChipsQuickMergeResultScreenUI.h"
#include "GameAssets/Scripts/UI/Pages/InventoryPage/InStockChipsGridUI.h"
#include "GameAssets/Scripts/UI/UIController.h"

namespace Kelvarn {

const ComponentRegistration<ChipsQuickMergeScreenUI> registration;

void ChipsQuickMergeScreenUI::Describe(Fields& fields) {
    PopupUI::Describe(fields);
    fields("chipsForMergeContent", chipsForMergeContent);
    fields("chipObject", chipObject);
    fields("closeButton", closeButton);
    fields("confirmButton", confirmButton);
    fields("cancelButton", cancelButton);
}

void ChipsQuickMergeScreenUI::OnCreate() {
    PopupUI::OnCreate();
    closeButton->Clicked.Add(this, [this] { Hide(); });
    cancelButton->Clicked.Add(this, [this] { Hide(); });
    confirmButton->Clicked.Add(this, &ChipsQuickMergeScreenUI::Confirm);
}

void ChipsQuickMergeScreenUI::OnFirstFrame() {
    // Each group is stacked on its own, so that every chip that the merge takes is counted once.
    for (const ChipList& group : Global::ChipsManager().FindMergeableGroups()) {
        currentChips = group;
        // Two groups of three like chips each show as two cells that read 3, not as one that reads
        // 6.
        for (const ChipStack& stack : StackChips(currentChips)) {
            const Ref<ChipUI> cell = chipObject.Create({.parent = chipsForMergeContent});
            // With an empty action a tap only opens the chip's popup, and true keeps that popup to
            // a look.
            cell->Initialize(stack.chip, {}, stack.count, true);
            chipUIs.push_back(cell);
        }
    }
}

void ChipsQuickMergeScreenUI::Confirm() {
    Screens::ChipsQuickMergeResultScreenUI::PopUpParameters parameters;
    // The merge comes first, since the result popup is filled from what it returns.
    parameters.mergeResult = Global::ChipsManager().ExecuteFastMerge();
    Hide();
    Global::UIController()->ShowScreen<Screens::ChipsQuickMergeResultScreenUI>(parameters);
}

}  // namespace Kelvarn
