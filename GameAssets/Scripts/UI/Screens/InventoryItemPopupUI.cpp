/*
 * Shows one inventory item or an empty slot, and passes equipping and upgrading on to the
 * InventoryManager. Show unpacks its record into the item, its config, the owner's callback and
 * the slot type, which the other methods then read. RefreshPopUp packs these into a new record and
 * calls Show again, so a redraw takes the same path as the first opening. The chip rows are apart
 * from this: they are rebuilt when the chip page is turned to, when an extra slot opens or when a
 * row asks for it.
 */
#include "GameAssets/Scripts/UI/Screens/InventoryItemPopupUI.h"

#include "Engine/Core/Format.h"
#include "Engine/Input/Input.h"
#include "GameAssets/Scripts/ChipSystem/ChipsManager.h"
#include "GameAssets/Scripts/Common/Extensions.h"
#include "GameAssets/Scripts/Common/Saturating.h"
#include "GameAssets/Scripts/Economy/ECurrencyType.h"
#include "GameAssets/Scripts/GeneralParameters.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Inventory/InventoryManager.h"
#include "GameAssets/Scripts/Inventory/InventoryParameters.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"
#include "GameAssets/Scripts/UI/PriceColor.h"

namespace Kelvarn::inline UI::inline Screens {

const ComponentRegistration<InventoryItemPopupUI> registration;

void InventoryItemPopupUI::Describe(Fields& fields) {
    PopupUI::Describe(fields);
    fields("pricesContainer", pricesContainer);
    fields("itemIconImage", itemIconImage);
    fields("itemCharacteristicsIconImage", itemCharacteristicsIconImage);
    fields("titleText", titleText);
    fields("levelText", levelText);
    fields("characteristicsUpdateTextFrom", characteristicsUpdateTextFrom);
    fields("arrow", arrow);
    fields("characteristicsUpdateTextTo", characteristicsUpdateTextTo);
    fields("equipButtonText", equipButtonText);
    fields("upgradeButtonText", upgradeButtonText);
    fields("itemCharacteristicsText", itemCharacteristicsText);
    fields("rarities", rarities);
    fields("itemInfoHeader", itemInfoHeader);
    fields("mainCurrencyText", mainCurrencyText);
    fields("itemBlueprintImage", itemBlueprintImage);
    fields("itemBlueprintsCurrentText", itemBlueprintsCurrentText);
    fields("itemBlueprintsPriceText", itemBlueprintsPriceText);
    fields("equipButton", equipButton);
    fields("upgradeButton", upgradeButton);
    fields("characteristicsSprites", characteristicsSprites);
    fields("characteristicsTextStrings", characteristicsTextStrings);
    fields("chipPage", chipPage);
    fields("gearPage", gearPage);
    fields("chipScrollItem", chipScrollItem);
    fields("chipsContent", chipsContent);
    fields("filledPage", filledPage);
    fields("emptyPage", emptyPage);
    fields("slotTypeIcon", slotTypeIcon);
}

void InventoryItemPopupUI::OnCreate() {
    PopupUI::OnCreate();
    // These subscriptions belong in OnCreate and not in Show, which runs again on every refresh
    // and would add them anew.
    equipButton->Clicked.Add(this, &InventoryItemPopupUI::EquipUnEquipItem);
    upgradeButton->Clicked.Add(this, &InventoryItemPopupUI::UpgradeItem);
    Global::InventoryManager().OnUpgrade.Add(this, &InventoryItemPopupUI::RefreshPopUp);
    Global::ChipsManager().OnExtraChipSlotOpen.Add(this, &InventoryItemPopupUI::RefreshChipScroll);
}

void InventoryItemPopupUI::Show(const AnyScreenParameters& newParameters) {
    PopupUI::Show(newParameters);
    // Without a record the popup falls back to no item, an empty callback and the Helmet slot.
    parameters = newParameters.As<PopUpParameters>();
    item = parameters ? parameters->item : nullptr;
    onChangeAction = parameters ? parameters->onChange : Callback<>();
    inventoryItemConfig = item ? item->Config() : nullptr;
    // An item's own type wins over the type in the record. It is read before an item without a
    // config is dropped below, so that such an item still shows the icon of its own slot.
    curItemSlotType = item ? item->ItemType : parameters ? parameters->type : ItemTypes::Helmet;
    // An item that this version of the game does not know is shown as its empty slot.
    if (!inventoryItemConfig) item = nullptr;

    if (!item) {
        emptyPage->SetActive(true);
        itemInfoHeader->SetActive(false);
        slotTypeIcon->SetSprite(Global::InventoryManager().GetIconForItemType(curItemSlotType));
        return;
    }
    ShowItem(*item);
}

void InventoryItemPopupUI::ShowItem(const InventoryItem& shown) {
    const InventoryItemConfig& config = *inventoryItemConfig;
    itemIconImage->SetSprite(config.Icon());
    titleText->SetText(config.Title());
    // Levels are stored from 0 and shown from 1, so a stored 4 reads "Level: 5". The sum is made
    // in 64 bits, so adding one cannot overflow even at the largest stored level.
    levelText->SetText(Format("Level: {0}", Saturated(shown.Level + std::int64_t{1})));

    // The characteristic serves as an index into two lists that are filled from outside the code.
    // Each list is checked by its own size, and a value past its end gives no sprite or an empty
    // text.
    const auto characteristic = static_cast<std::size_t>(shown.GetUpgradingCharacteristics());
    itemCharacteristicsIconImage->SetSprite(
        characteristic < characteristicsSprites.size() ? characteristicsSprites[characteristic] : nullptr);
    itemCharacteristicsText->SetText(
        characteristic < characteristicsTextStrings.size() ? characteristicsTextStrings[characteristic] : "");
    // Sets every marker, not just the matching one, so that a redraw after a change of rarity
    // switches the former one off.
    for (std::size_t i = 0; i < rarities.size(); ++i)
        rarities[i]->SetActive(i == static_cast<std::size_t>(shown.Rarity));

    const InventoryParameters& prices = *Global::InventoryParameters();
    // Prices are looked up by the stored level, not the shown one: an item that reads "Level: 5"
    // asks for the price at 4.
    const int coins = prices.GetNextLevelPrice(shown.ItemType, shown.Level);
    mainCurrencyText->SetText(Format("{0}", coins));
    ColorPrice(*mainCurrencyText, coins, GetAmount(ECurrencyType::Soft));
    const int blueprintPrice = prices.GetNextLevelBlueprintPrice(shown.ItemType, shown.Level);
    const int blueprints = Global::SavesManager().InventoryBlueprintsData().GetAmount(config.Blueprint());
    itemBlueprintsCurrentText->SetText(Format("{0}", blueprints));
    // Here the colour goes on the amount the player owns, while for coins it goes on the price
    // itself.
    ColorPrice(*itemBlueprintsCurrentText, blueprintPrice, blueprints);
    itemBlueprintsPriceText->SetText(Format("{0}", blueprintPrice));

    equipButtonText->SetText(shown.isEquipped ? "UnEquip" : "Equip");
    // Both prices must be covered: with 3 of 5 blueprints the button stays off however many coins
    // there are.
    upgradeButton->SetInteractable(IsEnoughCurrency() && IsEnoughBlueprints());
    upgradeButtonText->SetText("Upgrade");

    characteristicsUpdateTextFrom->SetText(Format("{0}", shown.GetCurLevelValue()));
    arrow->SetActive(true);
    characteristicsUpdateTextTo->Object().SetActive(true);
    // The next step's value is taken at the present rarity, so the two numbers differ by the level
    // alone.
    characteristicsUpdateTextTo->SetText(
        Format("{0}", shown.GetNextUpgradeStepParameters().GetValue(shown.Rarity)));
    itemBlueprintImage->SetSprite(prices.GetIconForItemType(config.ItemType()));
    pricesContainer->SetActive(true);
    filledPage->SetActive(true);
}

// Having exactly the price is enough: 100 coins cover a price of 100. With no item the answer is
// false.
bool InventoryItemPopupUI::IsEnoughCurrency() const {
    if (!item) return false;
    return GetAmount(ECurrencyType::Soft) >=
           Global::InventoryParameters()->GetNextLevelPrice(item->ItemType, item->Level);
}

bool InventoryItemPopupUI::IsEnoughBlueprints() const {
    // The config is needed as well as the item, because it names the blueprint whose amount is
    // counted.
    if (!item || !inventoryItemConfig) return false;
    return Global::SavesManager().InventoryBlueprintsData().GetAmount(inventoryItemConfig->Blueprint()) >=
           Global::InventoryParameters()->GetNextLevelBlueprintPrice(item->ItemType, item->Level);
}

void InventoryItemPopupUI::OnFrame() {
    if (!item) return;
    if (Input::WasKeyPressed("U")) UpgradeItem_ForFree();
    // The item is tested again because the free upgrade above redraws through Show, which sets it
    // anew. Unlike U, this key does not go through ShowUpgrade, so it neither calls onChangeAction
    // nor plays the sound from here.
    if (item && Input::WasKeyReleased("R")) Global::InventoryManager().UpgradeInventoryItemRarity(*item);
}

void InventoryItemPopupUI::EquipUnEquipItem() {
    if (!item) return;
    InventoryManager& inventory = Global::InventoryManager();
    if (item->isEquipped) {
        inventory.UnEquipItem(*item);
    } else {
        inventory.EquipItem(*item);
    }
    // The popup closes after either change, so the button's text need not be switched here.
    Hide();
}

void InventoryItemPopupUI::UpgradeItem() {
    if (!item) return;
    Global::InventoryManager().UpgradeInventoryItem(*item);
    // Comes after the upgrade, so that the owner and the redraw both read the new level.
    ShowUpgrade();
}

void InventoryItemPopupUI::UpgradeItem_ForFree() {
    if (!item) return;
    Global::InventoryManager().UpgradeInventoryItem_ForFree(*item);
    ShowUpgrade();
}

void InventoryItemPopupUI::ShowUpgrade() {
    onChangeAction();
    RefreshPopUp();
    Global::GeneralParameters()->PurchaseUpgradeSound().Play();
}

void InventoryItemPopupUI::RefreshPopUp() {
    // A separate record is filled because Show overwrites the members it is copied from. The
    // copied pointer also holds the item while they are being replaced.
    PopUpParameters again;
    again.item = item;
    again.onChange = onChangeAction;
    // Needed when there is no item: without it a refreshed empty slot would turn into the Helmet
    // slot.
    again.type = curItemSlotType;
    Show(again);
}

void InventoryItemPopupUI::TurnNeededPage(Pages page) {
    // The rows are built before the page is switched on, so it opens with the present chips.
    if (page == Pages::Chip) RefreshChipScroll();
    gearPage->SetActive(page == Pages::Gear);
    chipPage->SetActive(page == Pages::Chip);
}

// Clears both lists before building, since SetUpChipScroll only appends and would otherwise double
// the rows. Call this one for any rebuild.
void InventoryItemPopupUI::RefreshChipScroll() {
    DestroyAll(chipScrollItems);
    equippedChips.clear();
    SetUpChipScroll();
}

void InventoryItemPopupUI::SetUpChipScroll() {
    ChipsManager& chips = Global::ChipsManager();
    // What a free socket keeps from the save is not a chip.
    for (const ChipsData::ChipSlotData& socket : chips.GetEquippedChipsOfType(curItemSlotType))
        equippedChips.push_back(socket.occupied ? socket.chip : nullptr);

    // The rows are handed the method that clears first, so a change made in one of them replaces
    // the whole list.
    const Callback<> rebuild(this, &InventoryItemPopupUI::RefreshChipScroll);
    // A free socket is held as null and still gets its row. With three sockets, the middle one
    // free, the list is chip, null, chip and makes three rows.
    for (const std::shared_ptr<Chip>& chip : equippedChips) {
        const Ref<ChipScrollItemUI> row = chipScrollItem.Create({.parent = chipsContent});
        row->SetUp(chip, rebuild, false);
        chipScrollItems.push_back(row);
    }
    // Extra slots follow the sockets as rows without a chip, told apart from free sockets by the
    // last argument. Three sockets and two extra slots make five rows.
    for (int i = 0; i < chips.GetNumberOfExtraChipSlots(); ++i) {
        const Ref<ChipScrollItemUI> row = chipScrollItem.Create({.parent = chipsContent});
        row->SetUp(nullptr, rebuild, true);
        chipScrollItems.push_back(row);
    }
}

}  // namespace Kelvarn::inline UI::inline Screens
