/*
 * Opens the auto patrol popup on a click and keeps the alert dot in step with the patrol. The dot
 * is judged again on each physics step, and also whenever a collect is announced, so it need not
 * wait for the next step.
 */
#include "GameAssets/Scripts/UI/AutoPatrolPopUp/AutoPatrolButton.h"

#include "GameAssets/Scripts/AutoPatrol/AutoPatrolManager.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/UI/AutoPatrolPopUp/AutoPatrolPopUpUI.h"
#include "GameAssets/Scripts/UI/UIController.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<AutoPatrolButton> registration;

void AutoPatrolButton::Describe(Fields& fields) {
    fields("button", button);
    fields("alert", alert);
}

void AutoPatrolButton::OnCreate() {
    button->Clicked.Add(this, [] {
        Global::UIController()->ShowScreen<AutoPatrolPopUpUI>(AutoPatrolPopUpUI::PopUpParameters());
    });
    Global::AutoPatrolManager().OnAutoPatrolCollect.Add(this, &AutoPatrolButton::Refresh);
}

void AutoPatrolButton::Refresh() {
    const AutoPatrolManager& patrol = Global::AutoPatrolManager();
    // Reaching the limit exactly already counts as full.
    alert->Show(patrol.GetCurrentPatrolHours() >= patrol.GetMaxHours());
}

}  // namespace Kelvarn::inline UI
