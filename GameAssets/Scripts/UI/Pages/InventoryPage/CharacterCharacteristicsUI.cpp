/*
 * Writes the hero's damage and health, each the sum of a starting value from HeroParameters and a
 * total from InventoryManager. Refresh works both out in full and keeps nothing between calls, so
 * it can run at any time and as often as needed.
 */
#include "GameAssets/Scripts/UI/Pages/InventoryPage/CharacterCharacteristicsUI.h"

#include "Engine/Core/Format.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Heroes/HeroParameters.h"
#include "GameAssets/Scripts/Inventory/InventoryManager.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<CharacterCharacteristicsUI> registration;

void CharacterCharacteristicsUI::Describe(Fields& fields) {
    fields("damageText", damageText);
    fields("healthText", healthText);
}

void CharacterCharacteristicsUI::OnEnable() {
    // The totals may have changed while the page was away.
    Refresh();
    // Every Add here is matched by a Remove in OnDisable; without it, each return to the page
    // would register Refresh again.
    Global::InventoryManager().OnEquip.Add(this, &CharacterCharacteristicsUI::Refresh);
    Global::InventoryManager().OnUpgrade.Add(this, &CharacterCharacteristicsUI::Refresh);
}

void CharacterCharacteristicsUI::OnDisable() {
    Global::InventoryManager().OnEquip.Remove(this);
    Global::InventoryManager().OnUpgrade.Remove(this);
}

void CharacterCharacteristicsUI::Refresh() {
    const HeroParameters& hero = *Global::HeroParameters();
    const InventoryManager& inventory = Global::InventoryManager();
    // A starting damage of 10 and items worth 25 show 35.
    damageText->SetText(Format("{0}", hero.InitialDamage() + static_cast<float>(inventory.GetTotalAttack())));
    healthText->SetText(Format("{0}", hero.InitialHealth() + static_cast<float>(inventory.GetTotalHealth())));
}

}  // namespace Kelvarn::inline UI
