/*
 * Drives the equipment popup through a real controller, inventory and chip store, with the popup's
 * layout and data written as text by the fixture. A test gives itself items, money and chips,
 * opens the popup on one item or on an empty slot, then taps widgets or calls the popup and
 * compares what the labels and panels show with what the stores hold. Wallet, inventory and
 * sockets are reached through globals, so amounts and items have to be in place before the step
 * that reads them. Refresh callbacks are collected as notes, and taking the notes empties the list
 * for the next check.
 */
#include "GameAssets/Scripts/ChipSystem/ChipsManager.h"
#include "GameAssets/Scripts/Economy/ECurrencyType.h"
#include "GameAssets/Scripts/Inventory/InventoryManager.h"
#include "GameAssets/Scripts/UI/Pages/InventoryPage/BuyingNewChipSlotConfirmationPopupUI.h"
#include "GameAssets/Scripts/UI/Pages/InventoryPage/ChipGearButtonSystem_InventoryItemPopupUI.h"
#include "GameAssets/Scripts/UI/Screens/InventoryItemPopupUI.h"
#include "GameAssets/Scripts/UI/UIController.h"
#include "Tests/Support/ProgressionTest.h"

namespace Tests {

namespace {

using enum EItemRarity;
using Pages = InventoryItemPopupUI::Pages;

/// The equipment popup, of a few widgets of the test's own, over the rifle (two steps), the cannon and the
/// vest. Only the attack has a stat name.
class ItemPopupTest : public ProgressionTest {
protected:
    ItemPopupTest() {
        // Prices are read one entry ahead of the stored level: an item at Level 0 shows 150 coins
        // and 2 blueprints, and at Level 1 it shows 250 and 4. Past the end the last difference
        // repeats, giving 350 and 6, then 450 and 8. Only Armor and Gun have icons, so the tests
        // that open an empty slot use those two types.
        Write("Parameters/InventoryParameters", R"(
itemTypeIcons: [{Type: Armor, Icon: Sprites/Slots/Armor.svg}, {Type: Gun, Icon: Sprites/Slots/Gun.svg}]
itemUpgradePrices: [{Type: Gun, prices: [100, 150, 250], blueprintPrices: [1, 2, 4]}])");
        // The three chips share one value list through the YAML anchor. Only the first has a
        // description, whose {0} takes the value for the chip's rarity, so a Rare one reads +11%.
        // The other two give a filled row with blank text, which keeps a filled row distinct from
        // an "empty" one in the expected lists.
        Write("Chips", R"(
C1: {id: 1, chipName: Focus, description: "Hero damage +{0}%", chipType: HeroDamage, chipSlot: Gun,
     rarityValuesList: &values [{rarity: Normal, value: 5}, {rarity: Good, value: 8}, {rarity: Rare, value: 11},
                                {rarity: Epic, value: 14}, {rarity: Legendary, value: 17}]}
C2: {id: 2, chipName: Edge, chipType: HeroDamage, chipSlot: Gun, rarityValuesList: *values}
C3: {id: 3, chipName: Ward, chipType: HeroDamage, chipSlot: Armor, rarityValuesList: *values})");
        Write("DataBanks/ChipsBank", "items: [Chips.C1, Chips.C2, Chips.C3]");
        // Sprites exist for Normal and Rare alone, and those are the rarities in which the tests
        // hand out chips. A test that equips a chip of another rarity needs an entry here first.
        Write("Parameters/ChipsParamenters", R"(
ExtraChipSlotHardPrice: 300
rarityBasedSprites:
  - {Rarity: Normal, BackSprite: Sprites/Chips/Back.svg@grey, Icon: Sprites/Chips/Normal.svg}
  - {Rarity: Rare, BackSprite: Sprites/Chips/Back.svg@blue, Icon: Sprites/Chips/Rare.svg})");
        // Filled, Empty, Prices, Arrow, To and ChipPage start switched off, so finding one of them
        // on proves that the popup switched it on. Whatever a test taps has an Image that takes
        // the pointer and a height of 100; parts that are only read can stay 10 high. The names
        // under InventoryItemPopupUI are paths into this tree, so moving a node means changing its
        // path there and in the helpers below.
        Write("Screens/InventoryItemPopupUI", R"(
use: Templates/UI/Popup
InventoryItemPopupUI:
  closeButtons: [Close]
  pricesContainer: Prices
  itemIconImage: Item/Icon
  itemCharacteristicsIconImage: StatIcon
  titleText: Title
  levelText: Item/Level
  characteristicsUpdateTextFrom: From
  arrow: Arrow
  characteristicsUpdateTextTo: To
  equipButtonText: Equip/Caption
  upgradeButtonText: Upgrade/Caption
  itemCharacteristicsText: Stat
  rarities: [R0, R1, R2, R3, R4]
  itemInfoHeader: Item
  mainCurrencyText: Prices/Coins
  itemBlueprintImage: Prices/Blueprint
  itemBlueprintsCurrentText: Prices/Have
  itemBlueprintsPriceText: Prices/Need
  equipButton: Equip
  upgradeButton: Upgrade
  characteristicsSprites: [Sprites/Icons/Gem.svg, Sprites/Icons/Coin.svg]
  characteristicsTextStrings: [Attack]
  chipPage: ChipPage
  gearPage: GearPage
  chipScrollItem: Socket
  chipsContent: ChipPage/Rows
  filledPage: Filled
  emptyPage: Empty
  slotTypeIcon: Empty/Icon
set:
  Title: {Label: {text: Empty slot}}
  Body:
    children:
      - name: Tabs
        Rect: {size: [fill, 100]}
        HorizontalLayout: {}
        ChipGearButtonSystem_InventoryItemPopupUI: {popupUI: /, chipButton: ChipTab, gearButton: GearTab}
        children:
          - {name: GearTab, Rect: {size: [fill, 100]}, Image: {takesPointer: true}, ButtonUI: {},
             ModeButton: {button: ., activeState: On, inactiveState: Off}, children: [{name: On}, {name: Off, active: false}]}
          - {name: ChipTab, Rect: {size: [fill, 100]}, Image: {takesPointer: true}, ButtonUI: {},
             ModeButton: {button: ., activeState: On, inactiveState: Off}, children: [{name: On, active: false}, {name: Off}]}
      - name: GearPage
        Rect: {size: [fill, fit]}
        VerticalLayout: {}
        children:
          - name: Item
            Rect: {size: [fill, 10]}
            children: [{name: Icon, Image: {}}, {name: Level, Label: {}}, {name: R0}, {name: R1}, {name: R2}, {name: R3}, {name: R4}]
          - name: Filled
            active: false
            Rect: {size: [fill, fit]}
            VerticalLayout: {}
            children:
              - name: Values
                Rect: {size: [fill, 10]}
                children: [{name: StatIcon, Image: {}}, {name: Stat, Label: {}}, {name: From, Label: {}}, {name: Arrow, active: false}, {name: To, active: false, Label: {}}]
              - name: Prices
                active: false
                Rect: {size: [fill, 10]}
                children: [{name: Coins, Label: {}}, {name: Blueprint, Image: {}}, {name: Have, Label: {}}, {name: Need, Label: {}}]
              - {name: Equip, Rect: {size: [fill, 100]}, Image: {takesPointer: true}, ButtonUI: {}, children: [{name: Caption, Label: {}}]}
              - {name: Upgrade, Rect: {size: [fill, 100]}, Image: {takesPointer: true}, ButtonUI: {}, children: [{name: Caption, Label: {}}]}
          - {name: Empty, active: false, Rect: {size: [fill, 10]}, children: [{name: Icon, Image: {}}]}
      - name: ChipPage
        active: false
        Rect: {size: [fill, fit]}
        children: [{name: Rows, Rect: {size: [fill, fit]}, VerticalLayout: {}}])");
        // All three panels start off, so a row that was never filled in shows none of them and
        // fails the count in Rows. Renaming Empty, Full or Locked breaks that helper as well as
        // the bindings above the children.
        Write("Socket", R"(
Rect: {size: [fill, 100]}
ChipScrollItemUI: {iconBackImage: Full/Back, iconImage: Full/Icon, description: Full/Text, emptyPanel: Empty,
                   filledPanel: Full, requiresBuyingPanel: Locked, removeButton: Full/Remove,
                   unlockButton: Locked/Unlock, unlockPriceText: Locked/Price}
children:
  - {name: Empty, active: false}
  - name: Full
    active: false
    children:
      - {name: Back, Image: {}}
      - {name: Icon, Image: {}}
      - {name: Text, Label: {}}
      - {name: Remove, Rect: {size: [fill, 100]}, Image: {takesPointer: true}, ButtonUI: {}}
  - name: Locked
    active: false
    children:
      - {name: Unlock, Rect: {size: [fill, 100]}, Image: {takesPointer: true}, ButtonUI: {}}
      - {name: Price, Label: {}})");
        Write("Screens/BuyingNewChipSlotConfirmationPopupUI", R"(
use: Templates/UI/Popup
BuyingNewChipSlotConfirmationPopupUI: {closeButtons: [Close], confirmationText: Question, confirmButton: Confirm}
set:
  Body:
    children:
      - {name: Question, Rect: {size: [fill, 60]}, Label: {}}
      - {name: Confirm, Rect: {size: [fill, 120]}, Image: {takesPointer: true}, ButtonUI: {}})");
        // Start comes last, once all the data above has been written. It also means that a test
        // body begins with the game already running and can use the stores at once.
        Start(R"({"isFirstLevelCompleted":true,"completedLevels":2})");
    }

    static UIController& Screens() { return *Global::UIController(); }
    static InventoryManager& Inventory() { return Global::InventoryManager(); }
    static ChipsManager& Chips() { return Global::ChipsManager(); }

    // Relies on a newly received item being added at the end of the stock, and so must be called
    // before anything else is put there. The shared pointer is the inventory's own item, which
    // lets a test watch its Level and Rarity change.
    static std::shared_ptr<InventoryItem> Receive(int id, EItemRarity rarity = Normal) {
        Inventory().Receive(id, rarity);
        return Inventory().GetInStockItems().back();
    }

    // Empties both balances before adding, so the result is exact whatever the save or an earlier
    // case left behind. Only gun blueprints are set, which suffices because the rifle and the
    // cannon are both guns.
    static void Hold(int coins, int blueprints) {
        Spend(ECurrencyType::Soft, GetAmount(ECurrencyType::Soft));
        Add(ECurrencyType::Soft, coins);
        auto& held = Save().InventoryBlueprintsData();
        held.Spend(InventoryItemBlueprint::Gun_Blueprint,
                   held.GetAmount(InventoryItemBlueprint::Gun_Blueprint));
        held.Add(InventoryItemBlueprint::Gun_Blueprint, blueprints);
    }

    // The type counts only when there is no item: an item brings its own, which is why the rifle
    // can be opened with the Helmet default and still show gun blueprints and gun sockets. Passing
    // a null item opens the empty slot of the given type.
    Ref<InventoryItemPopupUI> Open(std::shared_ptr<InventoryItem> item, ItemTypes type = ItemTypes::Helmet) {
        InventoryItemPopupUI::PopUpParameters parameters;
        parameters.item = std::move(item);
        parameters.type = type;
        // Each refresh that the popup reports becomes one note, so a test can count refreshes as
        // well as see that one happened.
        parameters.onChange = Callback<>(Forever, [] { Note("changed"); });
        const Ref<InventoryItemPopupUI> popup = Screens().ShowScreen<InventoryItemPopupUI>(parameters);
        // Gives the popup time to finish opening before a test reads or taps it. The tests wait as
        // long after Hide, by which time the old popup is gone and its Ref tests false.
        host.Wait(0.5);
        return popup;
    }

    // Spends the whole balance first, so that the amount is exact and a price can be missed by a
    // single gem.
    static void SetGems(int amount) {
        Spend(ECurrencyType::Hard, GetAmount(ECurrencyType::Hard));
        Add(ECurrencyType::Hard, amount);
    }

    /// Through the locked row at the end of the Chip page.
    Ref<BuyingNewChipSlotConfirmationPopupUI> OpenConfirmation(const Ref<InventoryItemPopupUI>& popup) {
        // The callers have only just turned to the Chip page, so frames run before its last row is
        // tapped. That row must be the locked one: once the extra socket is bought there is none,
        // and this helper no longer applies.
        host.RunFrames();
        host.Tap(popup->ChipScrollItems().back()->UnlockButton()->Object());
        host.Wait(0.5);
        return Screens().GetScreen<BuyingNewChipSlotConfirmationPopupUI>();
    }

    // The path starts at the popup's root and must lead to a node that carries a Label, since the
    // text is read straight from it.
    static std::string TextOf(const Ref<InventoryItemPopupUI>& popup, std::string_view path) {
        return Named(popup->Object(), path).Find<Label>()->Text();
    }

    // Compares with pure opaque red exactly, so a slightly different warning colour would count as
    // not red and drop the star from the Gear line.
    static bool IsRed(const Ref<InventoryItemPopupUI>& popup, std::string_view path) {
        return Named(popup->Object(), path).Find<Label>()->GetColor() == Color{1, 0, 0, 1};
    }

    // Reads the node's own switch and not that of its parents, so a panel can count as on while
    // the page around it is hidden.
    static bool IsOn(const Ref<InventoryItemPopupUI>& popup, std::string_view path) {
        return Named(popup->Object(), path).IsActiveSelf();
    }

    /// The Gear page in one line: title, level, stat, values, prices with the short ones starred, and the
    /// buttons.
    static std::string Gear(const Ref<InventoryItemPopupUI>& popup) {
        const auto price = [&](std::string_view path) {
            return TextOf(popup, path) + (IsRed(popup, path) ? "*" : "");
        };
        // A single string lets one comparison cover the whole page, and a failure prints all of
        // it. The last field is the upgrade button's state, so red text and a blocked button are
        // checked together.
        return Format("{0}; {1}; {2} {3} -> {4}; {5} {6}/{7}; {8} {9} {10}", TextOf(popup, "Title"),
                      TextOf(popup, "Item/Level"), TextOf(popup, "Stat"), TextOf(popup, "From"),
                      TextOf(popup, "To"), price("Prices/Coins"), price("Prices/Have"),
                      TextOf(popup, "Prices/Need"), TextOf(popup, "Equip/Caption"),
                      TextOf(popup, "Upgrade/Caption"), popup->UpgradeButton()->Interactable());
    }

    /// Each socket row as "empty", "locked" or its chip's description.
    static std::vector<std::string> Rows(const Ref<InventoryItemPopupUI>& popup) {
        std::vector<std::string> rows;
        for (const Ref<ChipScrollItemUI>& row : popup->ChipScrollItems()) {
            SceneObject& object = row->Object();
            // The three switches add up as 0 or 1 each, so a forgotten panel gives 0 and an
            // overlap gives 2 or 3.
            const int panels = Named(object, "Empty").IsActiveSelf() + Named(object, "Full").IsActiveSelf() +
                               Named(object, "Locked").IsActiveSelf();
            // A function that returns a value cannot use the ASSERT macros, so a wrong count is
            // recorded and the row is still listed.
            EXPECT_EQ(panels, 1) << "one panel at a time";
            // With exactly one panel on, a row that is neither empty nor locked must be filled. A
            // chip without a description therefore yields an empty string, not "empty".
            rows.push_back(Named(object, "Empty").IsActiveSelf() ? "empty"
                           : Named(object, "Locked").IsActiveSelf()
                               ? "locked"
                               : Named(object, "Full/Text").Find<Label>()->Text());
        }
        return rows;
    }
};

TEST_F(ItemPopupTest, TheGearPageShowsTheNextLevelAndItsPricesRedWhereTheyAreShort) {
    const auto rifle = Receive(1, Rare);
    // The first case holds exactly the price, which has to be enough. Each of the others is short
    // by one in a single currency, so it shows that either shortage alone blocks the button and
    // reddens only its own number.
    const struct {
        int coins;
        int blueprints;
        std::string shown;
    } cases[] = {
        {150, 2, "Rifle; Level: 1; Attack 210 -> 215; 150 2/2; Equip Upgrade true"},
        {149, 2, "Rifle; Level: 1; Attack 210 -> 215; 150* 2/2; Equip Upgrade false"},
        {150, 1, "Rifle; Level: 1; Attack 210 -> 215; 150 1*/2; Equip Upgrade false"},
    };
    for (const auto& [coins, blueprints, shown] : cases) {
        Hold(coins, blueprints);
        // The amounts are set before the popup opens, so the line shows what opening alone
        // produces, with no refresh in between.
        const Ref<InventoryItemPopupUI> popup = Open(rifle);
        EXPECT_EQ(Gear(popup), shown);
        // Ties the popup's two public checks to the button, so that they cannot drift apart: the
        // button may be pressed only when both hold.
        EXPECT_EQ(popup->IsEnoughCurrency() && popup->IsEnoughBlueprints(),
                  popup->UpgradeButton()->Interactable());
        popup->Hide();
        host.Wait(0.5);
    }

    const Ref<InventoryItemPopupUI> popup = Open(rifle);
    EXPECT_EQ(Named(popup->Object(), "Item/Icon").Find<Image>()->GetSprite(), rifle->Config()->Icon());
    EXPECT_EQ(Named(popup->Object(), "StatIcon").Find<Image>()->GetSprite()->Path(), "Sprites/Icons/Gem.svg");
    EXPECT_EQ(Named(popup->Object(), "Prices/Blueprint").Find<Image>()->GetSprite()->Path(),
              "Sprites/Slots/Gun.svg");
    // Rarity markers are exclusive, not cumulative: Rare is the third rarity, so only R2 is on and
    // R0 and R1 stay off.
    std::vector<bool> rarities;
    for (const char* marker : {"R0", "R1", "R2", "R3", "R4"}) rarities.push_back(IsOn(popup, marker));
    EXPECT_THAT(rarities, ElementsAre(false, false, true, false, false));
    EXPECT_TRUE(IsOn(popup, "Filled") && IsOn(popup, "Prices") && IsOn(popup, "Arrow") && IsOn(popup, "To"));
    EXPECT_TRUE(IsOn(popup, "Item") && !IsOn(popup, "Empty"));
}

TEST_F(ItemPopupTest, UpgradingPaysRaisesTheWholeSlotTypeAndGoesOnPastTheLastStep) {
    const auto rifle = Receive(1), cannon = Receive(2);
    Hold(1000, 20);
    const Ref<InventoryItemPopupUI> popup = Open(rifle);
    // The tap pays the 150 coins and 2 blueprints shown at level 1, which leaves 850 and 18. The
    // new page then asks for the next table entry, 250 and 4.
    host.Tap(popup->UpgradeButton()->Object());
    EXPECT_THAT(TakeNotes(), ElementsAre("changed"));
    EXPECT_EQ(Gear(popup), "Rifle; Level: 2; Attack 15 -> 20; 250 18/4; Equip Upgrade true");
    // Stored levels start at 0 while the label adds one, so Level 1 here matches "Level: 2" on the
    // page. The cannon was never opened, yet it rose too because both are guns.
    EXPECT_EQ(cannon->Level, 1);
    EXPECT_EQ(GetAmount(ECurrencyType::Soft), 850);

    // The rifle's table ends at level 2: values and prices go on by their last difference.
    popup->UpgradeItem();
    // 850 - 250 leaves 600 coins and 18 - 4 leaves 14 blueprints. The next price is 250 + 100 and
    // 4 + 2, and the one after it 450 and 8.
    EXPECT_EQ(Gear(popup), "Rifle; Level: 3; Attack 20 -> 25; 350 14/6; Equip Upgrade true");
    popup->UpgradeItem();
    EXPECT_EQ(Gear(popup), "Rifle; Level: 4; Attack 25 -> 30; 450* 8/8; Equip Upgrade false");

    // Short of coins, an upgrade asked for all the same changes nothing but still refreshes.
    popup->UpgradeItem();
    // The third call found 250 coins against a price of 450, so the level and the coins stay put.
    // Three notes for two paid upgrades show that the refused one reported a refresh too.
    EXPECT_EQ(rifle->Level, 3);
    EXPECT_EQ(GetAmount(ECurrencyType::Soft), 250);
    EXPECT_THAT(TakeNotes(), ElementsAre("changed", "changed", "changed"));
}

TEST_F(ItemPopupTest, TheDeveloperKeysUpgradeForFreeAndRaiseTheRarityUpToLegendary) {
    const auto rifle = Receive(1, Epic);
    // With both balances at zero a normal upgrade would be refused, so a raised level can only
    // come from the key skipping the price.
    Hold(0, 0);
    const Ref<InventoryItemPopupUI> popup = Open(rifle);
    host.HitKey("U");
    EXPECT_EQ(rifle->Level, 1);
    EXPECT_EQ(TextOf(popup, "Item/Level"), "Level: 2");
    EXPECT_EQ(GetAmount(ECurrencyType::Soft), 0);
    EXPECT_THAT(TakeNotes(), ElementsAre("changed"));

    host.HitKey("R");
    EXPECT_EQ(rifle->Rarity, Legendary);
    EXPECT_TRUE(IsOn(popup, "R4") && !IsOn(popup, "R3"));
    // At the same level a Normal rifle shows 15, so the Legendary one carries 400 more. Rare adds
    // 200, as the 210 against 10 at level 1 shows in the first test.
    EXPECT_EQ(TextOf(popup, "From"), "415");
    host.HitKey("R");
    EXPECT_EQ(rifle->Rarity, Legendary);

    // An empty slot has nothing for the keys to work on.
    popup->Hide();
    host.Wait(0.5);
    // The rifle is still in stock, so an unchanged level shows that the key acts on the popup's
    // item and not on whatever the player owns.
    Open(nullptr, ItemTypes::Gun);
    host.HitKey("U");
    EXPECT_EQ(rifle->Level, 1);
}

TEST_F(ItemPopupTest, EquipSendsTheWornItemOfTheSlotBackToStockAndCloses) {
    const auto rifle = Receive(1), cannon = Receive(2, Good);
    Inventory().EquipItem(*rifle);

    // Both items are guns and share a slot, and the rifle is already worn. Equipping the cannon
    // must therefore swap them and not add a second worn gun.
    Ref<InventoryItemPopupUI> popup = Open(cannon);
    EXPECT_EQ(TextOf(popup, "Equip/Caption"), "Equip");
    host.Tap(popup->EquipButton()->Object());
    EXPECT_THAT(Inventory().GetEquippedItems(), ElementsAre(cannon));
    EXPECT_THAT(Inventory().GetInStockItems(), ElementsAre(rifle));
    EXPECT_TRUE(popup->IsHiding());
    host.Wait(0.5);
    EXPECT_FALSE(popup);

    popup = Open(cannon);
    EXPECT_EQ(TextOf(popup, "Equip/Caption"), "UnEquip");
    host.Tap(popup->EquipButton()->Object());
    EXPECT_THAT(Inventory().GetEquippedItems(), IsEmpty());
    // The item taken off goes to the end of the stock, behind the rifle that came back earlier;
    // the matcher checks this order.
    EXPECT_THAT(Inventory().GetInStockItems(), ElementsAre(rifle, cannon));
}

TEST_F(ItemPopupTest, AnEmptySlotShowsOnlyItsTypeAndItsSockets) {
    Chips().EquipChip(Chips().Receive(3, Chip::RarityType::Normal));
    const Ref<InventoryItemPopupUI> popup = Open(nullptr, ItemTypes::Armor);
    EXPECT_TRUE(IsOn(popup, "Empty"));
    EXPECT_FALSE(IsOn(popup, "Item") || IsOn(popup, "Filled"));
    EXPECT_EQ(TextOf(popup, "Title"), "Empty slot");
    EXPECT_EQ(Named(popup->Object(), "Empty/Icon").Find<Image>()->GetSprite()->Path(),
              "Sprites/Slots/Armor.svg");

    popup->TurnNeededPage(Pages::Chip);
    // Five sockets plus the locked row for the one on sale. This is an ASSERT because the next
    // line indexes the list.
    ASSERT_EQ(popup->ChipScrollItems().size(), 6);
    EXPECT_EQ(popup->ChipScrollItems()[0]->GetChip()->ID, 3);

    // An item that this version of the game does not know counts as an empty slot of its own type.
    auto unknown = std::make_shared<InventoryItem>();
    unknown->ID = 99;
    unknown->ItemType = ItemTypes::Gun;
    popup->Hide();
    host.Wait(0.5);
    const Ref<InventoryItemPopupUI> stranger = Open(unknown, ItemTypes::Armor);
    EXPECT_TRUE(IsOn(stranger, "Empty") && !IsOn(stranger, "Filled"));
    EXPECT_EQ(Named(stranger->Object(), "Empty/Icon").Find<Image>()->GetSprite()->Path(),
              "Sprites/Slots/Gun.svg");
    // Both calls must be harmless without a known item. Equipping closes the popup when it works,
    // so a popup that stays open shows that nothing was equipped.
    stranger->UpgradeItem();
    stranger->EquipUnEquipItem();
    EXPECT_FALSE(stranger->IsHiding());
}

TEST_F(ItemPopupTest, TheChipPageListsTheSocketsOfTheItemsTypeOnceAndTheOnesForSale) {
    const auto rifle = Receive(1);
    const auto focus = Chips().Receive(1, Chip::RarityType::Rare),
               edge = Chips().Receive(2, Chip::RarityType::Normal);
    Chips().EquipChip(focus);
    Chips().EquipChip(edge);
    Chips().EquipChip(Chips().Receive(3, Chip::RarityType::Normal));  // In the armour's sockets.

    const Ref<InventoryItemPopupUI> popup = Open(rifle);
    // Tapping the open tab again must not append a second set of rows; the child count below would
    // then be 12 and not 6.
    host.Tap(Named(popup->Object(), "ChipTab"));
    host.Tap(Named(popup->Object(), "ChipTab"));
    EXPECT_TRUE(IsOn(popup, "ChipPage") && !IsOn(popup, "GearPage"));
    EXPECT_TRUE(IsOn(popup, "ChipTab/On") && !IsOn(popup, "ChipTab/Off"));
    EXPECT_TRUE(IsOn(popup, "GearTab/Off") && !IsOn(popup, "GearTab/On"));
    EXPECT_EQ(Named(popup->Object(), "ChipPage/Rows").ChildCount(), 6) << "the second tap made the rows anew";
    // The second entry is the equipped chip without a description. The armour chip is missing,
    // since only the sockets of the rifle's type are listed.
    EXPECT_THAT(Rows(popup), ElementsAre("Hero damage +11%", "", "empty", "empty", "empty", "locked"));
    SceneObject& first = popup->ChipScrollItems()[0]->Object();
    EXPECT_EQ(Named(first, "Full/Back").Find<Image>()->GetSprite(),
              Chips().GetChipUIBackSpriteForItemRarity(Chip::RarityType::Rare));
    EXPECT_EQ(Named(first, "Full/Icon").Find<Image>()->GetSprite(),
              Chips().GetChipUIIconForItemRarity(Chip::RarityType::Rare));
    EXPECT_EQ(Named(popup->ChipScrollItems()[5]->Object(), "Locked/Price").Find<Label>()->Text(), "300");

    // Taking a chip out sends it back to stock and lists the sockets again.
    host.Tap(Named(first, "Full/Remove"));
    EXPECT_THAT(Chips().GetInStockChips(), ElementsAre(focus));
    // The second chip keeps its socket when the first is removed: sockets are fixed places and the
    // list does not close up.
    EXPECT_THAT(Rows(popup), ElementsAre("empty", "", "empty", "empty", "empty", "locked"));

    host.Tap(Named(popup->Object(), "GearTab"));
    EXPECT_TRUE(IsOn(popup, "GearPage") && !IsOn(popup, "ChipPage"));
    EXPECT_TRUE(IsOn(popup, "GearTab/On") && IsOn(popup, "ChipTab/Off"));
}

TEST_F(ItemPopupTest, ALockedRowBuysASocketForGemsAndTheRowsFollowAtOnce) {
    const Ref<InventoryItemPopupUI> popup = Open(Receive(1));
    popup->TurnNeededPage(Pages::Chip);
    const Ref<BuyingNewChipSlotConfirmationPopupUI> confirmation = OpenConfirmation(popup);
    ASSERT_TRUE(confirmation);
    EXPECT_EQ(Named(confirmation->Object(), "Question").Find<Label>()->Text(),
              "Spend 300 diamonds to unlock this chip slot?");

    // The balance is set with the confirmation already open, so the check has to happen on the
    // tap. 600 pays for two sockets, which leaves enough for the second Confirm to be refused for
    // want of a socket and not for want of gems.
    SetGems(600);
    host.Tap(confirmation->ConfirmButton()->Object());
    EXPECT_EQ(GetAmount(ECurrencyType::Hard), 300);
    EXPECT_THAT(Rows(popup), ElementsAre("empty", "empty", "empty", "empty", "empty", "empty"));
    // The list holds an entry for each socket, empty ones included, so its size is the number of
    // open sockets and goes from 5 to 6.
    EXPECT_EQ(Chips().GetEquippedChipsOfType(ItemTypes::Armor).size(), 6) << "every slot type has one more";

    // It stays open; with no socket left for sale a further Confirm spends nothing.
    EXPECT_FALSE(confirmation->IsHiding());
    host.Tap(confirmation->ConfirmButton()->Object());
    EXPECT_EQ(GetAmount(ECurrencyType::Hard), 300);
    EXPECT_EQ(Chips().GetEquippedChipsOfType(ItemTypes::Gun).size(), 6);
}

TEST_F(ItemPopupTest, ConfirmingWithTooFewGemsBuysNothing) {
    const Ref<InventoryItemPopupUI> popup = Open(Receive(1));
    popup->TurnNeededPage(Pages::Chip);
    const Ref<BuyingNewChipSlotConfirmationPopupUI> confirmation = OpenConfirmation(popup);
    ASSERT_TRUE(confirmation);
    // One gem below the price, the closest miss there is. Gems, the extra socket on sale and the
    // five open sockets must all stay as they were.
    SetGems(299);
    host.Tap(confirmation->ConfirmButton()->Object());
    EXPECT_EQ(GetAmount(ECurrencyType::Hard), 299);
    EXPECT_EQ(Chips().GetNumberOfExtraChipSlots(), 1);
    EXPECT_EQ(Chips().GetEquippedChipsOfType(ItemTypes::Gun).size(), 5);
}

}  // namespace

}  // namespace Tests
