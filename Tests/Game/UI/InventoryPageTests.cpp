/*
 * Runs a lobby built from the test's own templates and checks that the stock grids, worn slots,
 * tabs, totals and dots follow the inventory and chip managers. OpenPage has to come first,
 * because Page, and through it Gear, Slot and PageObject, reads the lobby's instance. Tests then
 * call the managers directly or tap cells and tabs. Helpers such as GearCells and SlotLook turn
 * what is on the page into short strings, so one comparison covers several objects and also
 * catches a part that is on when it should be off.
 */
#include "Engine/UI/CanvasGroup.h"
#include "GameAssets/Scripts/Alerts/InventoryItemAlert.h"
#include "GameAssets/Scripts/ChipSystem/ChipsManager.h"
#include "GameAssets/Scripts/Economy/ECurrencyType.h"
#include "GameAssets/Scripts/Inventory/InventoryManager.h"
#include "GameAssets/Scripts/UI/Pages/InventoryPage/EquippedItemsGridUI.h"
#include "GameAssets/Scripts/UI/Pages/InventoryPage/InStockChipsGridUI.h"
#include "GameAssets/Scripts/UI/Pages/InventoryPage/InStockItemsGridUI.h"
#include "GameAssets/Scripts/UI/Pages/InventoryPage/InventoryPage.h"
#include "GameAssets/Scripts/UI/Screens/InventoryItemPopupUI.h"
#include "GameAssets/Scripts/UI/Screens/LobbyScreenUI.h"
#include "GameAssets/Scripts/UI/UIController.h"
#include "Tests/Support/ProgressionTest.h"

namespace Tests {

namespace {

using enum EItemRarity;

/// The inventory page in a lobby of the test's own, with widgets of its own: three worn slots (gun, armour,
/// helmet) of three stars each, the two stock grids and their tabs. The hero starts with 12.5 damage and 500
/// health.
class InventoryPageTest : public ProgressionTest {
protected:
    InventoryPageTest() {
        // The half in 12.5 carries through to the damage label, so a total such as 122.5 shows
        // that the hero's own damage was added and not rounded.
        Write("Parameters/HeroParameters",
              "{initialDamage: 12.5, initialHealth: 500, fireRate: 1, maxLevel: 1, levelsXP: [10]}");
        // Each of the three rarities has a different icon, so the sprite's path on a star tells
        // the chip's rarity: Gem for Normal, Coin for Good, Heart for Rare. A test that uses
        // another rarity needs an entry here.
        Write("Parameters/ChipsParamenters", R"(
initialChips: [{ChipConfig: Chips.C7, Rarity: Rare}]
rarityBasedChips_EquippedItemUI:
  - {Rarity: Normal, Icon: Sprites/Icons/Gem.svg}
  - {Rarity: Good, Icon: Sprites/Icons/Coin.svg}
  - {Rarity: Rare, Icon: Sprites/Icons/Heart.svg})");
        // The first entry of pages is null and there are no page buttons, so the tests change
        // pages through ShowPage. The page's object starts inactive and is opened by
        // pageToOpenOnStart.
        Write("Screens/LobbyScreenUI", R"(
use: Templates/UI/Screen
LobbyScreenUI: {pages: [~, Pages/InventoryPage], pageButtons: [], settingsButton: Settings, pageToOpenOnStart: Inventory}
children:
  - {name: Settings, Rect: {anchor: TopLeft, size: 10}, Image: {takesPointer: true}, ButtonUI: {}}
  - name: Pages
    children: [{name: InventoryPage, use: Templates/Lobby/InventoryPage, active: false}])");
        // Gear and Chips have the same margins and lie over each other, so their CanvasGroups
        // decide which one is seen and touched. Chips starts transparent and closed to the
        // pointer. The three worn slots share one template and differ in the itemType they add to
        // it.
        Write("Templates/Lobby/InventoryPage", R"(
Rect: {}
InventoryPage: {pageType: Inventory, inStockItemsGridUI: Gear, inStockChipsGridUI: Chips, equippedItemsGridUI: Worn,
                fuseButton: Fuse}
children:
  - {name: Fuse, Rect: {anchor: TopRight, size: 100}, Image: {takesPointer: true}, ButtonUI: {}}
  - name: Worn
    Rect: {anchor: Top, size: [fill, 200]}
    HorizontalLayout: {}
    EquippedItemsGridUI: {equippedItemsSlots: [Gun, Armor, Helmet]}
    children:
      - {name: Gun, use: Slot, EquippedItemUI: {itemType: Gun}}
      - {name: Armor, use: Slot, EquippedItemUI: {itemType: Armor}}
      - {name: Helmet, use: Slot, EquippedItemUI: {itemType: Helmet}}
  - name: Totals
    Rect: {anchor: Top, size: [fill, 100], margins: [0, 200, 0, 0]}
    CharacterCharacteristicsUI: {damageText: Damage, healthText: Health}
    children: [{name: Damage, Label: {}}, {name: Health, Label: {}}]
  - name: Tabs
    Rect: {anchor: Top, size: [fill, 100], margins: [0, 300, 0, 0]}
    HorizontalLayout: {}
    ChipGearButtonScript: {chipButton: ChipTab, gearButton: GearTab, chipButtonAlert: ChipTab, gearButtonAlert: GearTab}
    children: [{name: GearTab, use: Tab}, {name: ChipTab, use: Tab}]
  - name: Gear
    Rect: {margins: [0, 400, 0, 0]}
    CanvasGroup: {}
    GridLayout: {cellSize: 200, columns: 5}
    InStockItemsGridUI: {content: ., inventoryItemObject: ItemCell, chipGearButtonsManager: Tabs, canvasGroup: .}
  - name: Chips
    Rect: {margins: [0, 400, 0, 0]}
    CanvasGroup: {alpha: 0, blocksRaycasts: false, isInteractable: false}
    GridLayout: {cellSize: 200, columns: 5}
    InStockChipsGridUI: {content: ., inventoryItemObject: ChipCell, chipGearButtonsManager: Tabs, canvasGroup: .})");
        // B0 to B4 stand for the rarities in order: a Good item lights B1, an Epic one B3 and a
        // Legendary one B4. The alertPoint of EquippedItemUI is the AlertDotUI on the same object,
        // which in turn switches the child Dot.
        Write("Slot", R"(
Rect: {size: 150}
Image: {takesPointer: true}
ButtonUI: {}
EquippedItemUI: {backgroundSlot: Empty, button: ., itemInfoPanel: Info, iconImage: Info, levelText: Level, alertPoint: .,
                 emptyBackground: EmptyBack, backgrounds: [B0, B1, B2, B3, B4], starsPanel: Stars}
AlertDotUI: {alertPoint: Dot}
children:
  - {name: Empty}
  - {name: Info, Image: {}}
  - {name: Level, Label: {text: as made}}
  - {name: EmptyBack}
  - {name: B0}
  - {name: B1}
  - {name: B2}
  - {name: B3}
  - {name: B4}
  - name: Stars
    StarsPanel_EquippedItemUI: {stars: [S0, S1, S2]}
    children: [{name: S0, Image: {}}, {name: S1, Image: {}}, {name: S2, Image: {}}]
  - {name: Dot, active: false})");
        // Both tabs start with On inactive, so neither looks chosen until the first tap.
        Write("Tab", R"(
Rect: {size: [200, 100]}
Image: {takesPointer: true}
ButtonUI: {}
ModeButton: {button: ., activeState: On, inactiveState: Off}
AlertDotUI: {alertPoint: Dot}
children: [{name: On, active: false}, {name: Off}, {name: Dot, active: false}])");
        // The five back images are one per rarity and all alike, as the tests read the rarity from
        // the item and not from the picture.
        Write("ItemCell", R"(
Rect: {size: 200}
Image: {takesPointer: true}
ButtonUI: {}
InventoryItemUI: {button: ., backImage: ., iconImage: Icon, typeIconImage: Type, levelText: Level, lockPanel: Lock,
                  alertPoint: ., rarityBackImages: [Sprites/Icons/Gem.svg, Sprites/Icons/Gem.svg, Sprites/Icons/Gem.svg,
                                                    Sprites/Icons/Gem.svg, Sprites/Icons/Gem.svg]}
AlertDotUI: {alertPoint: Dot}
children: [{name: Icon, Image: {}}, {name: Type, Image: {}}, {name: Level, Label: {}}, {name: Lock, active: false},
           {name: Dot, active: false}])");
        Write("ChipCell", R"(
Rect: {size: 200}
Image: {takesPointer: true}
ButtonUI: {}
ChipUI: {button: ., backImage: ., iconImage: Icon, typeIconImage: Type, numberText: Count, lockPanel: Lock, alertPoint: .}
AlertDotUI: {alertPoint: Dot}
children: [{name: Icon, Image: {}}, {name: Type, Image: {}}, {name: Count, Label: {}}, {name: Lock, active: false},
           {name: Dot, active: false}])");
    }

    /// The lobby on its inventory page, with every tutorial done.
    void OpenPage() {
        Start(
            R"({"isFirstLevelCompleted":true,"completedLevels":2,"tutorialsData":{"completedTutorials":[0,1,2,3,4]}})");
        // The instance is asked for first because this condition is tried while the lobby may not
        // exist yet.
        RunUntil([] { return LobbyScreenUI::Instance() && LobbyScreenUI::Instance()->IsShown(); });
        host.RunFrames();
    }

    // The search takes in inactive objects, so the page is also found while the lobby has it
    // switched off.
    static InventoryPage& Page() {
        return *LobbyScreenUI::Instance()->Object().FindInChildren<InventoryPage>(Search::IncludeInactive);
    }
    static InStockItemsGridUI& Gear() { return *Page().InStockItemsGridUI(); }
    // Returns a reference, so a type without a slot in the template throws rather than giving back
    // nothing. The template has slots for Gun, Armor and Helmet.
    static EquippedItemUI& Slot(ItemTypes type) {
        for (const Ref<EquippedItemUI>& slot : Page().EquippedItemsGridUI()->EquippedItemsSlots()) {
            if (slot->ItemType() == type) return *slot;
        }
        throw std::logic_error("no such slot");
    }
    // Takes a path such as "Tabs/GearTab/Dot", because Dot, Level and other names occur in several
    // places on the page.
    static SceneObject& PageObject(std::string_view path) { return Named(Page().Object(), path); }
    static std::string TextOf(SceneObject& object) { return object.Find<Label>()->Text(); }

    /// Each cell as its title, its rarity, its level and whether it wears a dot.
    static std::vector<std::string> GearCells() {
        std::vector<std::string> cells;
        for (const Ref<InventoryItemUI>& cell : Gear().ItemUIs()) {
            cells.push_back(Format("{0} {1} {2}{3}", cell->Item()->GetItemTitle(), cell->Item()->Rarity,
                                   TextOf(Named(cell->Object(), "Level")),
                                   Named(cell->Object(), "Dot").IsActiveSelf() ? " dot" : ""));
        }
        return cells;
    }
    static bool TabDot(std::string_view tab) {
        return PageObject(Format("Tabs/{0}/Dot", tab)).IsActiveSelf();
    }

    /// Whether it shows the item of that rarity, or with none the empty look, and its dot.
    static std::string SlotLook(ItemTypes type) {
        // Starts with the level or "empty" and adds the name of each part that is on, in the order
        // of the list. An Epic item of level 1 reads "1 B3", the same with a dot "1 B3 Dot", and a
        // bare slot "empty Empty EmptyBack".
        SceneObject& slot = Slot(type).Object();
        std::string look = Named(slot, "Info").IsActiveSelf() ? TextOf(Named(slot, "Level")) : "empty";
        for (std::string_view part : {"Empty", "EmptyBack", "B0", "B1", "B2", "B3", "B4", "Dot"}) {
            if (Named(slot, part).IsActiveSelf()) look += Format(" {0}", part);
        }
        return look;
    }

    // Relies on the stock being kept in order of arrival, so that the last item is the one just
    // received. Sorting by rarity is seen in the grid's cells, not in this list.
    std::shared_ptr<InventoryItem> Give(int id, EItemRarity rarity) {
        inventory.Receive(id, rarity);
        return inventory.GetInStockItems().back();
    }

    // Although declared last, this is bound before the constructor's body runs and long before
    // OpenPage starts the game, so the global manager has to remain the same object throughout.
    InventoryManager& inventory = Global::InventoryManager();
};

TEST_F(InventoryPageTest, TheGearGridPutsTheRarestFirstAndDotsTheFirstOfEachTypeThatIsWorthWearing) {
    OpenPage();
    EXPECT_THAT(GearCells(), IsEmpty());
    EXPECT_FALSE(TabDot("GearTab"));

    Give(Rifle, Rare);
    Give(Vest, Good);
    Give(Cannon, Epic);
    Give(Vest, Good);
    const auto epicRifle = Give(Rifle, Epic);
    // Nothing is worn, so any gun or vest would be an improvement, yet only the first cell of each
    // type gets a dot: the second Epic gun and the second vest go without.
    EXPECT_THAT(GearCells(), ElementsAre("Cannon Epic 1 dot", "Rifle Epic 1", "Rifle Rare 1",
                                         "Vest Good 1 dot", "Vest Good 1"));
    EXPECT_TRUE(TabDot("GearTab"));

    // With an Epic gun worn, no gun in stock is better.
    inventory.EquipItem(*epicRifle);
    // The worn rifle leaves the grid, and the Epic cannon loses its dot because equal rarity is
    // not better.
    EXPECT_THAT(GearCells(), ElementsAre("Cannon Epic 1", "Rifle Rare 1", "Vest Good 1 dot", "Vest Good 1"));

    // Three alike light the tab without a dot on any cell; the worn vest counts among them.
    inventory.EquipItem(*inventory.GetInStockItems()[1]);
    EXPECT_THAT(GearCells(), ElementsAre("Cannon Epic 1", "Rifle Rare 1", "Vest Good 1"));
    EXPECT_FALSE(TabDot("GearTab"));
    // Up to here there were two alike, one worn and one in stock. This vest makes three, which is
    // what lights the tab.
    Give(Vest, Good);
    EXPECT_THAT(GearCells(), ElementsAre("Cannon Epic 1", "Rifle Rare 1", "Vest Good 1", "Vest Good 1"));
    EXPECT_TRUE(TabDot("GearTab"));
}

TEST_F(InventoryPageTest, ACellThatMarksItsOwnItemShowsWhetherItIsWorthWearingUntilSomethingBetterIsWorn) {
    OpenPage();
    const auto rifle = Give(Rifle, Good);
    // Takes the grid's own cell template and adds the alert to it. The cell stands outside the
    // page, so no grid fills it and the test hands it its item.
    const Ref<SceneObject> made = CreateFrom(R"(
use: ItemCell
InventoryItemAlert: {alertPoint: .})");
    const Ref<InventoryItemUI> cell = made->Find<InventoryItemUI>();
    cell->Initialize(rifle);
    host.RunFrames();
    EXPECT_TRUE(Named(*made, "Dot").IsActiveSelf());

    // Only a change of what is worn asks again.
    inventory.EquipItem(*Give(Rifle, Epic));
    EXPECT_FALSE(Named(*made, "Dot").IsActiveSelf());
    // The Epic rifle is the one item worn. With the slot empty again the Good rifle is worth
    // wearing, since the alert weighs it against what is worn.
    inventory.UnEquipItem(*inventory.GetEquippedItems().front());
    EXPECT_TRUE(Named(*made, "Dot").IsActiveSelf());
}

TEST_F(InventoryPageTest, AWornSlotShowsItsItemAndItsChipsOrTheEmptyLook) {
    OpenPage();
    // SlotLook also names stray backgrounds and dots, so this text proves that none of them is on.
    for (const ItemTypes type : {ItemTypes::Gun, ItemTypes::Armor, ItemTypes::Helmet})
        EXPECT_EQ(SlotLook(type), "empty Empty EmptyBack") << Format("{0}", type);

    inventory.EquipItem(*Give(Vest, Epic));
    inventory.EquipItem(*Give(Cannon, Good));
    // The vest was put on first and the cannon second, so this shows that items find their slot by
    // type and not by order.
    EXPECT_EQ(SlotLook(ItemTypes::Armor), "1 B3");
    EXPECT_EQ(SlotLook(ItemTypes::Gun), "1 B1");
    EXPECT_EQ(Named(Slot(ItemTypes::Gun).Object(), "Info").Find<Image>()->GetSprite(),
              Slot(ItemTypes::Gun).Item()->Config()->Icon());
    EXPECT_EQ(SlotLook(ItemTypes::Helmet), "empty Empty EmptyBack");

    // Five sockets and three stars: the stars stand for the first three sockets, each as its chip's rarity.
    ChipsManager& chips = Global::ChipsManager();
    // Gives "off" for an inactive star, "none" for one that is on without a sprite, and otherwise
    // the path of its icon.
    const auto starsOf = [](ItemTypes type) {
        std::vector<std::string> stars;
        for (std::string_view star : {"S0", "S1", "S2"}) {
            SceneObject& object = Named(Slot(type).Object(), Format("Stars/{0}", star));
            const Ref<const Sprite> sprite = object.Find<Image>()->GetSprite();
            stars.push_back(object.IsActiveSelf() ? std::string(sprite ? sprite->Path() : "none") : "off");
        }
        return stars;
    };
    // The list takes its type from the first entry, which is why that one alone spells out
    // std::pair. The four chips fill the helmet's sockets in turn, and the fourth has no star to
    // show it.
    for (const auto& [id, rarity] : {std::pair(1, Chip::RarityType::Rare),
                                     {2, Chip::RarityType::Normal},
                                     {3, Chip::RarityType::Good},
                                     {4, Chip::RarityType::Normal}})
        chips.EquipChip(chips.Receive(id, rarity));
    EXPECT_THAT(starsOf(ItemTypes::Helmet),
                ElementsAre("Sprites/Icons/Heart.svg", "Sprites/Icons/Gem.svg", "Sprites/Icons/Coin.svg"));
    // Taking out the second chip darkens the second star and leaves the third as it was: chips
    // keep their sockets and do not move up.
    chips.UnequipChip(*chips.GetEquippedChipsOfType(ItemTypes::Helmet)[1].chip);
    EXPECT_THAT(starsOf(ItemTypes::Helmet),
                ElementsAre("Sprites/Icons/Heart.svg", "off", "Sprites/Icons/Coin.svg"));
}

TEST_F(InventoryPageTest, AnUpgradeChangesTheSlotTheGridAndTheTotalsAtOnceAndCoinsOnlyTheDots) {
    OpenPage();
    const auto rifle = Give(Rifle, Good);
    inventory.EquipItem(*rifle);
    Give(Cannon, Normal);
    host.RunFrames();
    EXPECT_EQ(TextOf(PageObject("Totals/Damage")), "122.5");  // 12.5 and the Good rifle's 110.
    EXPECT_EQ(TextOf(PageObject("Totals/Health")), "500");
    EXPECT_EQ(SlotLook(ItemTypes::Gun), "1 B1");

    // The next level takes 150 coins and a blueprint; the dot waits for both.
    Spend(ECurrencyType::Soft, GetAmount(ECurrencyType::Soft));
    inventory.AddBlueprints(InventoryItemBlueprint::Gun_Blueprint, 1);
    EXPECT_EQ(SlotLook(ItemTypes::Gun), "1 B1");
    Add(ECurrencyType::Soft, 150);
    EXPECT_EQ(SlotLook(ItemTypes::Gun), "1 B1 Dot");
    // More coins concern the slot's dot alone; the cell's text and the total have to stay as they
    // were.
    EXPECT_THAT(GearCells(), ElementsAre("Cannon Normal 1"));
    EXPECT_EQ(TextOf(PageObject("Totals/Damage")), "122.5");

    inventory.UpgradeInventoryItem(*rifle);
    EXPECT_EQ(SlotLook(ItemTypes::Gun), "2 B1");  // The rifle has no step past its second.
    // The upgrade was asked for the rifle, yet the cannon in stock reads 2 as well: the two guns
    // share their level. The rifle's damage goes from 110 to 115, which with the hero's 12.5 makes
    // 127.5.
    EXPECT_THAT(GearCells(), ElementsAre("Cannon Normal 2"));
    EXPECT_EQ(TextOf(PageObject("Totals/Damage")), "127.5");
}

TEST_F(InventoryPageTest, TheTabsSwitchWhichGridIsSeenAndTouchedWhileBothFollowTheirStock) {
    OpenPage();
    Give(Vest, Normal);
    Global::ChipsManager().Receive(7, Chip::RarityType::Normal);
    host.RunFrames();
    // Packs alpha, blocksRaycasts and isInteractable of each grid into one word, followed by the
    // look of each tab. "Gear:1truetrue" is a grid that is seen and can be touched.
    const auto seen = [] {
        std::string shown;
        for (std::string_view grid : {"Gear", "Chips"}) {
            const Ref<CanvasGroup> group = PageObject(grid).Find<CanvasGroup>();
            shown += Format("{0}:{1}{2}{3} ", grid, group->Alpha(), group->BlocksRaycasts(),
                            group->IsInteractable());
        }
        for (std::string_view tab : {"GearTab", "ChipTab"})
            shown += Format("{0}:{1} ", tab, PageObject(Format("Tabs/{0}/On", tab)).IsActiveSelf());
        return shown;
    };
    // Gear is seen from the start although no tab looks chosen; a tab lights up only when it is
    // tapped.
    EXPECT_EQ(seen(), "Gear:1truetrue Chips:0falsefalse GearTab:false ChipTab:false ");
    EXPECT_TRUE(host.CanReach(Gear().ItemUIs().at(0)->Object()));

    host.Tap(PageObject("Tabs/ChipTab"));
    EXPECT_EQ(seen(), "Gear:0falsefalse Chips:1truetrue GearTab:false ChipTab:true ");
    const Ref<ChipUI> chip = Page().InStockChipsGridUI()->ChipUIs().at(0);
    EXPECT_TRUE(host.CanReach(chip->Object()));
    // The grids overlap, so transparency is not enough: the hidden one must also let the pointer
    // through to the one below or above it.
    EXPECT_FALSE(host.CanReach(Gear().ItemUIs().at(0)->Object()));

    // The hidden grid is still rebuilt, and the chosen tab answers a second tap.
    Give(Rifle, Normal);
    // The vest and this rifle make two cells, though Gear is hidden at this point.
    EXPECT_EQ(Gear().ItemUIs().size(), 2);
    // This tab is already chosen, and tapping it again must not upset the switch back to Gear that
    // follows.
    host.Tap(PageObject("Tabs/ChipTab"));
    host.Tap(PageObject("Tabs/GearTab"));
    EXPECT_EQ(seen(), "Gear:1truetrue Chips:0falsefalse GearTab:true ChipTab:false ");

    // What comes while the page is away is there when it is back.
    LobbyScreenUI::Instance()->ShowPage(PageType::Hero);
    inventory.EquipItem(*Give(Cannon, Legendary));
    Give(Rifle, Legendary);
    LobbyScreenUI::Instance()->ShowPage(PageType::Inventory);
    // The Legendary rifle gets no dot because the worn cannon is just as rare, while the vest
    // keeps its own because no armour is worn.
    EXPECT_THAT(GearCells(), ElementsAre("Rifle Legendary 1", "Vest Normal 1 dot", "Rifle Normal 1"));
    EXPECT_EQ(SlotLook(ItemTypes::Gun), "1 B4");
    EXPECT_EQ(TextOf(PageObject("Totals/Damage")), "422.5");  // 12.5 and the Legendary cannon's 410.
}

TEST_F(InventoryPageTest, CellsAndSlotsOpenTheItemPopupForTheirItemOrTheirEmptySlot) {
    OpenPage();
    Give(Vest, Rare);
    // The new cell needs a frame to be laid out before a tap can land on it.
    host.RunFrames();
    host.Tap(Gear().ItemUIs().at(0)->Object());
    host.Wait(0.5);
    Ref<InventoryItemPopupUI> popup = Global::UIController()->GetScreen<InventoryItemPopupUI>();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->IsShown());
    popup->Hide();
    // The first popup has to be gone by now, or the lookup further down could find it and pass
    // without the slot having opened anything.
    host.Wait(0.5);

    // Nothing is worn here, so this checks that an empty slot answers a tap too.
    host.Tap(Slot(ItemTypes::Helmet).Object());
    host.Wait(0.5);
    popup = Global::UIController()->GetScreen<InventoryItemPopupUI>();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->IsShown());
}

}  // namespace

}  // namespace Tests
