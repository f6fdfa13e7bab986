/*
 * Drives the inventory manager through upgrades, equipping, rarity changes and damaged saves, and
 * checks the result on the items, the wallet and the stored save. Each test calls Start before it
 * gives out items or reads the stock. Items are held by shared pointer, so a test can follow one
 * while it moves between stock and equipment.
 */
#include "GameAssets/Scripts/Inventory/InventoryManager.h"
#include "GameAssets/Scripts/Inventory/InventoryParameters.h"
#include "Tests/Support/ProgressionTest.h"

namespace Tests {

namespace {

using enum EItemRarity;

class InventoryTest : public ProgressionTest {
protected:
    // Relies on Receive putting the new item at the end of the stock. The manager makes the item,
    // so back() is how a test gets hold of it.
    std::shared_ptr<InventoryItem> Give(int id, EItemRarity rarity = Normal) {
        inventory.Receive(id, rarity);
        return inventory.GetInStockItems().back();
    }

    InventoryManager& inventory = Global::InventoryManager();
};

TEST_F(InventoryTest, AnUpgradeNeedsBothPricesAndRaisesTheWholeSlotType) {
    Start();
    EventBus::ItemUpgraded.Add(
        Forever, [](std::string_view name, int level) { Note(Format("{0} {1}", name, level)); });
    const auto rifle = Give(Rifle), cannon = Give(Cannon), vest = Give(Vest);
    inventory.EquipItem(*cannon);

    // Without a blueprint the upgrade is refused as a whole: the 3200 coins stay untouched.
    inventory.UpgradeInventoryItem(*rifle);
    EXPECT_EQ(GetAmount(ECurrencyType::Soft), 3200);
    EXPECT_FALSE(inventory.HasUpgradeableItems());

    inventory.AddBlueprints(InventoryItemBlueprint::Gun_Blueprint, 3);
    EXPECT_TRUE(inventory.HasUpgradeableItems());
    // The step costs 150 coins and one blueprint, 3200 to 3050 and 3 to 2. Level counts from 0
    // while the event counts from 1, so Level 1 is announced as "Rifle 2".
    inventory.UpgradeInventoryItem(*rifle);
    EXPECT_THAT(TakeNotes(), ElementsAre("Rifle 2"));
    EXPECT_EQ(GetAmount(ECurrencyType::Soft), 3050);
    EXPECT_EQ(Save().InventoryBlueprintsData().GetAmount(InventoryItemBlueprint::Gun_Blueprint), 2);
    // The level belongs to the slot type: the equipped cannon rises too, and a rifle received
    // afterwards starts at 1. The vest is of another type and stays at 0.
    EXPECT_THAT((std::array{rifle->Level, cannon->Level, Give(Rifle)->Level, vest->Level}),
                ElementsAre(1, 1, 1, 0));

    // Leaves 249 coins, one short of the second step's price of 250, while two blueprints remain,
    // so only the coins can stop this upgrade.
    Spend(ECurrencyType::Soft, 3050 - 249);
    inventory.UpgradeInventoryItem(*rifle);
    EXPECT_EQ(rifle->Level, 1);
}

TEST_F(InventoryTest, PastTheLastStepValuesAndPricesGoOnByTheirLastDifference) {
    Start();
    inventory.AddBlueprints(InventoryItemBlueprint::Gun_Blueprint, 9);
    const auto rifle = Give(Rifle, Good), cannon = Give(Cannon);
    // Prices grow by 100 and values by 5 at each turn. IsItemCanBeUpgraded is already false after
    // the first, yet UpgradeInventoryItem still carries out the next three.
    for (const auto& [price, value] : {std::pair(150, 115), {250, 120}, {350, 125}, {450, 130}}) {
        const int before = GetAmount(ECurrencyType::Soft);
        EXPECT_EQ(rifle->GetNextUpgradeStepParameters().GetValue(Good), value);
        inventory.UpgradeInventoryItem(*rifle);
        EXPECT_EQ(before - GetAmount(ECurrencyType::Soft), price);
        EXPECT_EQ(rifle->GetCurLevelValue(), value);
        EXPECT_FALSE(rifle->IsItemCanBeUpgraded());
    }
    EXPECT_EQ(rifle->GetPreviousRarityValue(), 15);
    EXPECT_EQ(cannon->GetCurLevelValue(), 10);

    // A type without prices yields 0 and a log line instead of a failure.
    EXPECT_EQ(Global::InventoryParameters()->GetNextLevelPrice(ItemTypes::Boots, 0), 0);
    EXPECT_THAT(TakeLog("Нет цен"), ElementsAre("[InventoryParameters] Нет цен для типа Boots"));
}

TEST_F(InventoryTest, EquippingSwapsWithinASlotAndFeedsTheTotals) {
    Start();
    const auto best = Give(Rifle, Legendary), plain = Give(Cannon), vest = Give(Vest);
    inventory.EquipItem(*best);
    EXPECT_TRUE(IsCompleted(ETutorialType::Inventory));
    EXPECT_TRUE(inventory.HasEquipableItems());
    inventory.EquipItem(*vest);
    // Equipping the same vest again must not count it twice; the health total below stays 15.
    inventory.EquipItem(*vest);
    EXPECT_FALSE(inventory.HasEquipableItems());
    EXPECT_EQ(inventory.GetTotalAttack(), 410);
    EXPECT_EQ(inventory.GetTotalHealth(), 15);

    // The cannon takes the rifle's slot, so the rifle goes back to stock and the cannon joins the
    // end of the equipped list.
    inventory.EquipItem(*plain);
    EXPECT_THAT(inventory.GetEquippedItems(), ElementsAre(vest, plain));
    EXPECT_THAT(inventory.GetInStockItems(), ElementsAre(best));
    EXPECT_TRUE(plain->isEquipped && !best->isEquipped);

    // The rifle is already in stock, so this must not add it a second time. Delete, in contrast,
    // also reaches an equipped item, and its health leaves the total.
    inventory.UnEquipItem(*best);
    inventory.Delete(*vest);
    EXPECT_THAT(inventory.GetInStockItems(), ElementsAre(best));
    EXPECT_EQ(inventory.GetTotalHealth(), 0);
}

TEST_F(InventoryTest, ThreeOfATitleAndRarityCanFuseUnlessLegendary) {
    Start();
    for (int i = 0; i < 3; ++i) Give(Vest, Legendary);
    inventory.EquipItem(*Give(Rifle, Epic));
    Give(Rifle, Epic);
    Give(Cannon, Epic);
    const auto third = Give(Rifle, Rare);
    EXPECT_FALSE(inventory.HasMergeableItems());

    // Rare becomes Epic, which makes three Epic rifles, the equipped one included. The Epic cannon
    // has another title and does not help.
    inventory.UpgradeInventoryItemRarity(*third);
    EXPECT_TRUE(inventory.HasMergeableItems());
    inventory.UpgradeInventoryItemRarity(*third);
    // The second call reached Legendary, so this third one has nowhere to go and must leave the
    // rarity there.
    inventory.UpgradeInventoryItemRarity(*third);
    EXPECT_EQ(third->Rarity, Legendary);
    EXPECT_TRUE(third->PreviousLevelWasMerged);
}

TEST_F(InventoryTest, SavedItemsOfUnknownIdOrWildNumbersAreKeptAndHarmNothing) {
    Start(R"({"inventoryData":{
        "inStockItems":[{"ID":99},{"ID":1,"ItemType":4,"Level":-7},{"ID":1,"ItemType":4,"Rarity":-2147483648},
                        {"ID":1,"ItemType":4,"Level":2147483647}],
        "equippedItems":[{"ID":98,"ItemType":4,"Rarity":4,"isEquipped":true}]}})");
    EXPECT_EQ(inventory.GetTotalAttack(), 0);
    EXPECT_THAT(inventory.GetEquippedItems(), IsEmpty());
    EXPECT_TRUE(inventory.HasEquipableItems());

    std::vector<int> values;
    for (const auto& item : inventory.GetInStockItems()) {
        inventory.EquipItem(*item);
        values.push_back(inventory.GetTotalAttack());
        item->GetNextUpgradeStepParameters();
        item->GetPreviousRarityValue();
        inventory.UpgradeInventoryItem(*item);
    }
    // The unknown ID 99 is not listed, so three values remain. Level -7 still gives the base value
    // of 10, a rarity out of range gives 0, and the huge level stops at the largest int instead of
    // wrapping round.
    EXPECT_THAT(values, ElementsAre(10, 0, std::numeric_limits<int>::max()));
    EXPECT_THAT(Stored(), AllOf(HasSubstr(R"("ID":99)"), HasSubstr(R"("ID":98)")));
}

}  // namespace

}  // namespace Tests
