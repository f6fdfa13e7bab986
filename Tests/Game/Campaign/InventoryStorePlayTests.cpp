#include "Engine/Resources/JsonReader.h"
#include "GameAssets/Scripts/Economy/ECurrencyType.h"
#include "Tests/Support/GameTest.h"

namespace Tests {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::SizeIs;
using testing::UnorderedElementsAre;

/// What the inventory, the chips and the store keep in the save, as far as this test reads it.
struct Progress {
    struct Item {
        void Describe(Fields& fields) {
            fields("ID", ID);
            fields("Rarity", Rarity);
        }
        int ID = 0;
        int Rarity = 0;
        bool operator==(const Item&) const = default;
    };
    struct Inventory {
        void Describe(Fields& fields) {
            fields("inStockItems", inStockItems);
            fields("equippedItems", equippedItems);
        }
        std::vector<Item> inStockItems;
        std::vector<Item> equippedItems;
    };
    struct Chip {
        void Describe(Fields& fields) {
            fields("ID", ID);
            fields("Rarity", Rarity);
        }
        int ID = 0;
        int Rarity = 0;
        bool operator==(const Chip&) const = default;
    };
    struct Socket {
        void Describe(Fields& fields) {
            fields("occupied", occupied);
            fields("chip", chip);
        }
        bool occupied = false;
        Chip chip;
    };
    struct Sockets {
        void Describe(Fields& fields) {
            fields("slotType", slotType);
            fields("slots", slots);
        }
        int slotType = 0;
        std::vector<Socket> slots;
    };
    struct Chips {
        void Describe(Fields& fields) {
            fields("inStockChips", inStockChips);
            fields("equippedChips", equippedChips);
            fields("numberOfExtraOpenedChipSlots", numberOfExtraOpenedChipSlots);
        }
        std::vector<Chip> inStockChips;
        std::vector<Sockets> equippedChips;
        int numberOfExtraOpenedChipSlots = 0;
    };
    struct Chest {
        void Describe(Fields& fields) { fields("LastRewardedChestTime", LastRewardedChestTime); }
        std::int64_t LastRewardedChestTime = 0;
    };
    struct StoreChests {
        void Describe(Fields& fields) { fields("WarriorChest", WarriorChest); }
        Chest WarriorChest;
    };
    struct Offer {
        void Describe(Fields& fields) {
            fields("ID", ID);
            fields("Recieved", Recieved);
        }
        int ID = 0;
        int Recieved = 0;
    };
    struct SpecialPack {
        void Describe(Fields& fields) { fields("dailySpecialPackItemsData", dailySpecialPackItemsData); }
        std::vector<Offer> dailySpecialPackItemsData;
    };
    struct Counter {
        void Describe(Fields& fields) { fields("amount", amount); }
        int amount = 0;
    };
    struct Blueprints {
        void Describe(Fields& fields) { fields("entries", entries); }
        std::vector<Counter> entries;
        int Total() const {
            int total = 0;
            for (const Counter& entry : entries) total += entry.amount;
            return total;
        }
    };

    void Describe(Fields& fields) {
        fields("currenciesData", currenciesData);
        fields("inventoryData", inventoryData);
        fields("inventorySlotLevelData", inventorySlotLevelData);
        fields("inventoryBlueprintsData", inventoryBlueprintsData);
        fields("turretsBlueprintsData", turretsBlueprintsData);
        fields("chipsData", chipsData);
        fields("storeChestsData", storeChestsData);
        fields("specialPackData", specialPackData);
    }

    int AmountOf(ECurrencyType currency) const { return currenciesData.AmountOf(currency); }

    SavedCurrencies currenciesData;
    Inventory inventoryData;
    SavedSlotLevels inventorySlotLevelData;
    Blueprints inventoryBlueprintsData;
    Blueprints turretsBlueprintsData;
    Chips chipsData;
    StoreChests storeChestsData;
    SpecialPack specialPackData;
};

Progress Play(const TemporaryFolder& data, std::string commands, std::string_view options = "--seed 1") {
    Progress progress;
    EXPECT_EQ(FromJson(PlaySession(data.Path(), std::move(commands), options), progress), std::nullopt);
    return progress;
}

/// A player past the tutorials with coins, 1,500 gems, a warrior key and 50 blueprints for armour. In stock:
/// three Scout Helmets and three Bastion Helmets, all Normal, and a Good Pulse Rifle; worn: a Normal Scout
/// Vest. The vest's five sockets hold four chips and have one free; in stock are two more armour chips and
/// five helmet chips, all Normal.
constexpr std::string_view Save =
    R"({"isFirstLevelCompleted":true,"completedLevels":3,"lastNewTurretUsed":true,
 "tutorialsData":{"completedTutorials":[0,1,2,3,4]},
 "currenciesData":{"currencyDatas":[{"Currency":0,"Amount":20000},{"Currency":1,"Amount":1500},
                                    {"Currency":4,"Amount":1}]},
 "inventoryData":{"inStockItems":[{"ID":1,"ItemType":0},{"ID":1,"ItemType":0},{"ID":1,"ItemType":0},
                                  {"ID":2,"ItemType":0},{"ID":2,"ItemType":0},{"ID":2,"ItemType":0},
                                  {"ID":9,"ItemType":4,"Rarity":1}],
                  "equippedItems":[{"ID":3,"ItemType":1,"isEquipped":true}],"receivedItems":8},
 "inventoryBlueprintsData":{"entries":[{"key":1,"amount":50}]},
 "chipsData":{"inStockChips":[{"ID":25,"ChipSlot":1},{"ID":26,"ChipSlot":1},{"ID":11},{"ID":12},{"ID":13},
                              {"ID":14},{"ID":15}],
   "equippedChips":[{"slotType":1,"slots":[{"occupied":true,"chip":{"ID":21,"ChipSlot":1}},
                                           {"occupied":true,"chip":{"ID":22,"ChipSlot":1}},
                                           {"occupied":true,"chip":{"ID":23,"ChipSlot":1}},
                                           {"occupied":true,"chip":{"ID":24,"ChipSlot":1}},{"occupied":false}]}],
   "numberOfOpenedChipSlots":5,"receivedChips":20}})";

/// The commands of a first session in the inventory, each closing what it opened by the popup's own buttons.
/// The gear grid lists the stock by rarity, highest first; the equipped slots go helmet, armour, boots; in
/// the fuse screen the candidates follow the page's cells and the filled holders.
std::string InTheInventory() {
    std::string commands = "wait 5\ntap LobbyPageButton.button 1\nwait 1\n";
    // Wear the rifle, the first cell.
    commands += "tap InventoryItemUI.button 0\nwait 1\ntap InventoryItemPopupUI.equipButton\nwait 1\n";
    // Upgrade the vest's slot.
    commands +=
        "tap EquippedItemUI.button 1\nwait 1\ntap InventoryItemPopupUI.upgradeButton\nwait 0.5\n"
        "tap InventoryItemPopupUI.closeButtons\nwait 1\n";
    // Fuse the three Scout Helmets by hand, then the Bastion Helmets all at once. Six cells are on the page.
    commands += "tap FuseButtonScript.button\nwait 1\n";
    commands +=
        "tap InventoryItemUI.button 6\nwait 0.3\ntap InventoryItemUI.button 7\nwait 0.3\n"
        "tap InventoryItemUI.button 8\nwait 0.3\ntap InventoryItemMergeScreenUI.fuseButton\nwait 1\n"
        "tap InventoryItemMergeResultPopUPUI.closeButtons\nwait 1\n";
    commands +=
        "tap InventoryItemMergeScreenUI.fuseAllButton\nwait 1\n"
        "tap InventoryItemMergeAllResultPopUPUI.closeButtons\nwait 1\n"
        "tap InventoryItemMergeScreenUI.closeButton\nwait 1\n";
    // Socket chip 26 into the free socket; then chip 25, with all five taken, in place of the second.
    commands += "tap ChipGearButtonScript.chipButton\nwait 0.5\n";
    commands += "tap ChipUI.button 1\nwait 1\ntap ChipPopUpUI.embedButton\nwait 1\n";
    commands +=
        "tap ChipUI.button 0\nwait 1\ntap ChipPopUpUI.embedButton\nwait 0.5\n"
        "tap ChipScrollItem_ChipPopUpUI.button 1\nwait 1\n";
    // The five helmet chips make one of the next rarity.
    commands +=
        "tap QuickMergeButton.button\nwait 1\ntap ChipsQuickMergeScreenUI.confirmButton\nwait 1\n"
        "tap ChipsQuickMergeResultScreenUI.closeButton\nwait 1\n";
    // Buy the sixth socket from the vest's chip page: its locked row follows the five.
    commands +=
        "tap ChipGearButtonScript.gearButton\nwait 0.5\ntap EquippedItemUI.button 1\nwait 1\n"
        "tap ChipGearButtonSystem_InventoryItemPopupUI.chipButton\nwait 0.5\n"
        "tap ChipScrollItemUI.unlockButton 5\nwait 1\n"
        "tap BuyingNewChipSlotConfirmationPopupUI.confirmButton\nwait 0.5\n"
        "tap BuyingNewChipSlotConfirmationPopupUI.closeButtons\nwait 1\n"
        "tap InventoryItemPopupUI.closeButtons\nwait 1\n";
    return commands;
}

constexpr std::string_view CloseRewards = "wait 1\ntap RewardsPopupUI.closeButton\nwait 1\n";
constexpr std::string_view CloseChest = "wait 2.5\ntap StoreChestOpeningPopUpUI.closeButtons\nwait 1\n";
// A video plays for a few seconds before it pays.
constexpr std::string_view Video = "wait 8\n";

/// The commands of a second session in the store. The warrior chest's row comes first; the coin packs are
/// the video, the daily gift and then those for gems; the material packs are gear, turret and hero.
std::string InTheStore() {
    std::string commands = "wait 5\ntap LobbyPageButton.button 4\nwait 1\n";
    // The warrior chest by its key, the glory chest by gems, and the warrior chest again by video.
    commands += "tap StoreChestContainerUI.openx1Button 0\n";
    commands += CloseChest;
    commands += "tap StoreChestContainerUI.openx1Button 1\n";
    commands += CloseChest;
    commands += "tap StoreChestContainerUI.rewardedButton 0\n";
    commands += Video;
    commands += CloseChest;
    for (const std::string_view pack :
         {"GoldPackContentUI.purchaseButton 1", "GoldPackContentUI.purchaseButton 2",
          "MaterialsPackContentUI.purchaseButton 0", "MaterialsPackContentUI.purchaseButton 1",
          "MaterialsPackContentUI.purchaseButton 2"}) {
        commands += Format("tap {0}\n", pack);
        commands += CloseRewards;
    }
    commands += "tap GoldPackContentUI.rewardedButton 0\n";
    commands += Video;
    commands += CloseRewards;
    // The daily special offers: one free, one by video, one for gems.
    commands += "tap StorePage.specialPackButton\nwait 1\ntap SpecialPackItemUI.freeButton 0\n";
    commands += CloseRewards;
    commands += "tap SpecialPackItemUI.rewardedButton 1\n";
    commands += Video;
    commands += CloseRewards;
    commands += "tap SpecialPackItemUI.buyButton 2\n";
    commands += CloseRewards;
    return commands;
}

TEST(InventoryStorePlayTest, APlayerWearsFusesSocketsMergesAndBuysEverythingTheStoreSellsByTaps) {
    const TemporaryFolder data;
    const TemporaryFolder start;
    start.Write("save.json", Save);
    const std::string withSave = Format("--seed 1 --progress '{0}/save.json'", start.Path().string());

    const Progress worn = Play(data, InTheInventory(), withSave);
    using Item = Progress::Item;
    EXPECT_THAT(worn.inventoryData.equippedItems, ElementsAre(Item{3, 0}, Item{9, 1}));
    // Each trio left its survivor one rarity up.
    EXPECT_THAT(worn.inventoryData.inStockItems, UnorderedElementsAre(Item{1, 1}, Item{2, 1}));
    ASSERT_THAT(worn.inventorySlotLevelData.SlotLevelDatas, SizeIs(1));
    EXPECT_EQ(worn.inventorySlotLevelData.SlotLevelDatas[0].Level, 1);
    EXPECT_LT(worn.AmountOf(ECurrencyType::Soft), 20000);

    using Chip = Progress::Chip;
    const auto armour = std::ranges::find(worn.chipsData.equippedChips, 1, &Progress::Sockets::slotType);
    ASSERT_NE(armour, worn.chipsData.equippedChips.end());
    ASSERT_THAT(armour->slots, SizeIs(6));
    EXPECT_EQ(armour->slots[1].chip, (Chip{25, 0}));
    EXPECT_EQ(armour->slots[4].chip, (Chip{26, 0}));
    EXPECT_FALSE(armour->slots[5].occupied);
    // The replaced chip is back in stock beside the merged one.
    EXPECT_THAT(worn.chipsData.inStockChips, SizeIs(2));
    EXPECT_THAT(worn.chipsData.inStockChips, Contains(Chip{22, 0}));
    EXPECT_THAT(worn.chipsData.inStockChips, Contains(Field(&Chip::Rarity, 1)));
    EXPECT_EQ(worn.chipsData.numberOfExtraOpenedChipSlots, 1);
    const int gems = worn.AmountOf(ECurrencyType::Hard);
    EXPECT_EQ(gems, 500);

    const Progress bought = Play(data, InTheStore());
    // One chip from each chest opening.
    EXPECT_THAT(bought.chipsData.inStockChips, SizeIs(5));
    EXPECT_EQ(bought.AmountOf(ECurrencyType::WarriorChestKey), 0);
    EXPECT_GT(bought.storeChestsData.WarriorChest.LastRewardedChestTime, 0);
    // Gems paid for the glory chest, a coin pack, three material packs and a special offer, and nothing else.
    EXPECT_LT(bought.AmountOf(ECurrencyType::Hard), gems);
    EXPECT_GT(bought.AmountOf(ECurrencyType::Soft), worn.AmountOf(ECurrencyType::Soft));
    EXPECT_GT(bought.AmountOf(ECurrencyType::HeroPoints), 0);
    EXPECT_GT(bought.inventoryBlueprintsData.Total(), worn.inventoryBlueprintsData.Total());
    EXPECT_GT(bought.turretsBlueprintsData.Total(), 0);
    for (const Progress::Offer& offer : bought.specialPackData.dailySpecialPackItemsData)
        EXPECT_EQ(offer.Recieved, 1) << "offer " << offer.ID;

    // What the gems left over do not cover takes nothing: the glory chest, ten of them, the largest coin
    // pack.
    const Progress refused = Play(data,
                                  "wait 5\ntap LobbyPageButton.button 4\nwait 1\n"
                                  "tap StoreChestContainerUI.openx1Button 1\nwait 1\n"
                                  "tap StoreChestContainerUI.openx10Button 1\nwait 1\n"
                                  "tap GoldPackContentUI.purchaseButton 4\nwait 1\n");
    EXPECT_EQ(refused.AmountOf(ECurrencyType::Hard), bought.AmountOf(ECurrencyType::Hard));
    EXPECT_EQ(refused.AmountOf(ECurrencyType::Soft), bought.AmountOf(ECurrencyType::Soft));
    EXPECT_EQ(refused.chipsData.inStockChips, bought.chipsData.inStockChips);
}

}  // namespace

}  // namespace Tests
