/*
 * A single question to the chips manager, whether any chips can be merged, decides both the
 * button's state and its dot. It is asked on enabling and again whenever chips are equipped,
 * received or deleted.
 */
#include "GameAssets/Scripts/UI/Pages/InventoryPage/QuickMergeButton.h"

#include "GameAssets/Scripts/ChipSystem/ChipsManager.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/UI/Pages/InventoryPage/ChipsQuickMergeScreenUI.h"
#include "GameAssets/Scripts/UI/UIController.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<QuickMergeButton> registration;

void QuickMergeButton::Describe(Fields& fields) {
    fields("button", button);
    fields("alertPoint", alertPoint);
}

void QuickMergeButton::OnCreate() {
    button->Clicked.Add(this, [] { Global::UIController()->ShowScreen<ChipsQuickMergeScreenUI>(); });
}

void QuickMergeButton::OnEnable() {
    Global::ChipsManager().OnEquip.Add(this, &QuickMergeButton::Refresh);
    Global::ChipsManager().OnRecieveDelete.Add(this, &QuickMergeButton::Refresh);
    // The chips may have changed while the button was disabled and not listening, so it catches up
    // here.
    Refresh();
}

void QuickMergeButton::OnDisable() {
    Global::ChipsManager().OnEquip.Remove(this);
    Global::ChipsManager().OnRecieveDelete.Remove(this);
}

void QuickMergeButton::Refresh() {
    const bool canMerge = Global::ChipsManager().HasMergableChips();
    button->SetInteractable(canMerge);
    alertPoint->Show(canMerge);
}

}  // namespace Kelvarn::inline UI
