/*
 * Lists the chips that a merge returned, one cell each, and builds the cells anew on every Show.
 */
#include "GameAssets/Scripts/UI/Pages/InventoryPage/ChipsQuickMergeResultScreenUI.h"

#include "GameAssets/Scripts/Common/Extensions.h"

namespace Kelvarn::inline UI::inline Screens {

const ComponentRegistration<ChipsQuickMergeResultScreenUI> registration;

void ChipsQuickMergeResultScreenUI::Describe(Fields& fields) {
    PopupUI::Describe(fields);
    fields("chipsForMergeContent", chipsForMergeContent);
    fields("chipObject", chipObject);
    fields("closeButton", closeButton);
}

void ChipsQuickMergeResultScreenUI::OnCreate() {
    PopupUI::OnCreate();
    closeButton->Clicked.Add(this, [this] { Hide(); });
}

void ChipsQuickMergeResultScreenUI::Show(const AnyScreenParameters& newParameters) {
    PopupUI::Show(newParameters);
    // Without fitting parameters the result is an empty list, and the popup opens with no cells.
    parameters = newParameters.As<PopUpParameters>().value_or(PopUpParameters{});
    mergeResult = parameters.mergeResult;
    DestroyAll(chipUIs);
    for (const std::shared_ptr<Chip>& chip : mergeResult) {
        if (!chip) continue;
        const Ref<ChipUI> cell = chipObject.Create({.parent = chipsForMergeContent});
        // The count is 1 because like chips are not stacked here; true leaves the lock alone and
        // opens the chip's popup without Embed.
        cell->Initialize(chip, {}, 1, true);
        chipUIs.push_back(cell);
    }
}

}  // namespace Kelvarn::inline UI::inline Screens
