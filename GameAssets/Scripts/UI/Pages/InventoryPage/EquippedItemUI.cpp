/*
 * Keeps one equipment slot current: its item, level, rarity background, upgrade dot and chip
 * stars. SetUp draws what depends on the item, while the stars depend on the slot's itemType
 * alone. OnEnable draws both and then listens for upgrades, currency changes and chip equips;
 * OnDisable drops the same three, so a disabled slot hears nothing and catches up when it is
 * enabled again.
 */
#include "GameAssets/Scripts/UI/Pages/InventoryPage/EquippedItemUI.h"

#include "Engine/Core/Format.h"
#include "GameAssets/Scripts/ChipSystem/ChipsManager.h"
#include "GameAssets/Scripts/Common/Saturating.h"
#include "GameAssets/Scripts/EventBus.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Inventory/InventoryManager.h"
#include "GameAssets/Scripts/UI/Pages/InventoryPage/StarsPanel_EquippedItemUI.h"
#include "GameAssets/Scripts/UI/Screens/InventoryItemPopupUI.h"
#include "GameAssets/Scripts/UI/UIController.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<EquippedItemUI> registration;

void EquippedItemUI::Describe(Fields& fields) {
    fields("itemType", itemType);
    fields("backgroundSlot", backgroundSlot);
    fields("button", button);
    fields("itemInfoPanel", itemInfoPanel);
    fields("iconImage", iconImage);
    fields("levelText", levelText);
    fields("alertPoint", alertPoint);
    fields("emptyBackground", emptyBackground);
    fields("backgrounds", backgrounds);
    fields("starsPanel", starsPanel);
}

void EquippedItemUI::OnCreate() {
    button->Clicked.Add(this, &EquippedItemUI::OpenPopUp);
}

void EquippedItemUI::OnEnable() {
    // The item may still be null here, in which case SetUp draws the empty slot.
    SetUp(inventoryItem);
    RefreshStars();
    Global::InventoryManager().OnUpgrade.Add(this, &EquippedItemUI::RefreshItem);
    // The currency type is ignored, so a change of any currency checks the dot again; the rest of
    // the slot is not redrawn.
    EventBus::CurrencyAmountChanged.Add(this, [this](ECurrencyType) { RefreshAlert(); });
    Global::ChipsManager().OnEquip.Add(this, &EquippedItemUI::RefreshStars);
}

void EquippedItemUI::OnDisable() {
    Global::InventoryManager().OnUpgrade.Remove(this);
    EventBus::CurrencyAmountChanged.Remove(this);
    Global::ChipsManager().OnEquip.Remove(this);
}

void EquippedItemUI::SetUp(std::shared_ptr<InventoryItem> item) {
    inventoryItem = std::move(item);
    isEquipped = inventoryItem != nullptr;
    itemConfig = isEquipped ? inventoryItem->Config() : nullptr;
    if (itemConfig) iconImage->SetSprite(itemConfig->Icon());
    // Levels are stored from zero and shown from one, so level 0 reads 1. The sum is made in 64
    // bits so that the largest int level does not overflow before Saturated takes it.
    if (isEquipped) levelText->SetText(Format("{0}", Saturated(inventoryItem->Level + std::int64_t{1})));

    itemInfoPanel->SetActive(isEquipped);
    backgroundSlot->SetActive(!isEquipped);
    // Has to follow the assignments above, because it reads isEquipped and inventoryItem.
    RefreshAlert();

    emptyBackground->SetActive(!isEquipped);
    // An empty slot takes the list's size, an index the loop does not reach, so no rarity
    // background stays on. With five backgrounds, rarity 2 lights the third alone, and an empty
    // slot gets 5 and lights none.
    const std::size_t rarity =
        isEquipped ? static_cast<std::size_t>(inventoryItem->Rarity) : backgrounds.size();
    for (std::size_t i = 0; i < backgrounds.size(); ++i) backgrounds[i]->SetActive(i == rarity);
}

void EquippedItemUI::RefreshAlert() {
    if (!isEquipped) {
        alertPoint->Show(false);
        return;
    }
    const bool canBeUpgraded = Global::InventoryManager().IsItemCanBeUpgraded(*inventoryItem);
    Log::Message("EquippedItem {0} - {1}", inventoryItem->ItemType, canBeUpgraded);
    alertPoint->Show(canBeUpgraded);
}

void EquippedItemUI::RefreshStars() {
    // Asks by slot type and not by item, so the stars are refreshed for an empty slot too.
    starsPanel->RefreshPanel(Global::ChipsManager().GetEquippedChipsOfType(itemType));
}

void EquippedItemUI::OpenPopUp() {
    Screens::InventoryItemPopupUI::PopUpParameters parameters;
    // This is null for an empty slot, which can be tapped as well; the type then still tells the
    // popup which slot was meant.
    parameters.item = inventoryItem;
    parameters.onChange = Callback<>(this, &EquippedItemUI::RefreshItem);
    parameters.type = itemType;
    Global::UIController()->ShowScreen<Screens::InventoryItemPopupUI>(parameters);
}

}  // namespace Kelvarn::inline UI
