/*
 * Fills one row about a card that a turret level unlocks, and opens that card's popup on a tap.
 * SetUpContainer must come first, as it stores the entry that the tap uses.
 */
#include "GameAssets/Scripts/UI/Pages/TurretPage/TurretCardUpgradeContainer.h"

#include "Engine/Core/Format.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Turrets/TurretsManager.h"
#include "GameAssets/Scripts/UI/Pages/InventoryPage/OneCardInfoPopupUI.h"
#include "GameAssets/Scripts/UI/UIController.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<TurretCardUpgradeContainer> registration;

void TurretCardUpgradeContainer::Describe(Fields& fields) {
    fields("descriptionText", descriptionText);
    fields("lvlText", lvlText);
    fields("lockPanel", lockPanel);
    fields("button", button);
}

void TurretCardUpgradeContainer::OnCreate() {
    button->Clicked.Add(this, &TurretCardUpgradeContainer::OnClicked);
}

void TurretCardUpgradeContainer::SetUpContainer(const TurretConfig::TurretCardUpgrade& entry) {
    turretCardUpgrade = entry;
    descriptionText->SetText("Unlock " + entry.Description);
    lvlText->SetText(Format("Lv.{0}", entry.Level));
    // The entry must have a card, since it is dereferenced here. The lock is worked out only at
    // this moment; it changes when the row is set up again or rebuilt, as the turret popup does
    // each time it is shown.
    lockPanel->SetActive(!Global::TurretsManager().IsCardAvailable(*entry.Card));
}

void TurretCardUpgradeContainer::OnClicked() {
    // A row that was never set up has no card, and its tap does nothing.
    if (!turretCardUpgrade.Card) return;
    OneCardInfoPopupUI::Parameters parameters;
    parameters.Card = turretCardUpgrade.Card;
    Global::UIController()->ShowScreen<OneCardInfoPopupUI>(parameters);
}

}  // namespace Kelvarn::inline UI
