/*
 * Writes a small fixed set of designer data as YAML, so that tests can reckon with known numbers.
 * The constructor fills the tables of items, chips, turrets and cards, and the banks and
 * parameters refer to their entries by table and name. The ids in the text must agree with the
 * enums in the header, since Turret looks its config up by id.
 */
#include "Tests/Support/ProgressionTest.h"

#include "GameAssets/Scripts/Turrets/TurretsBank.h"

namespace Tests {

namespace {

/// A value for each rarity, each `step` above the one before.
std::string ByRarity(int normal, int step) {
    // ByRarity(10, 100) gives 10, 110, 210, 310 and 410. The braces of the YAML itself stay as
    // they are, since just the numbered ones are places to fill.
    return Format(
        "[{rarity: Normal, value: {0}}, {rarity: Good, value: {1}}, {rarity: Rare, value: {2}}, "
        "{rarity: Epic, value: {3}}, {rarity: Legendary, value: {4}}]",
        normal, normal + step, normal + 2 * step, normal + 3 * step, normal + 4 * step);
}

}  // namespace

ProgressionTest::ProgressionTest() {
    // Here {1} runs from 10 to 410 and {2} from 15 to 415, so the second step of a Rare Rifle has
    // the value 215.
    Write("Items", Format(R"(
Rifle: {id: 1, title: Rifle, itemType: Gun, blueprint: Gun_Blueprint, icon: {0},
        upgradeSteps: [{rarityValues: {1}}, {rarityValues: {2}}]}
Cannon: {id: 2, title: Cannon, itemType: Gun, blueprint: Gun_Blueprint, icon: {0},
         upgradeSteps: [{rarityValues: {1}}]}
Vest: {id: 3, title: Vest, itemType: Armor, blueprint: Armor_Blueprint, icon: {0},
       upgradingCharacteristics: Health, upgradeSteps: [{rarityValues: {2}}]})",
                          "Sprites/Icons/Gem.svg", ByRarity(10, 100), ByRarity(15, 100)));
    Write("DataBanks/InventoryBank", "items: [Items.Rifle, Items.Cannon, Items.Vest]");
    // Boots_Blueprint stands twice on purpose of the data: the initial list holds a duplicate with
    // another blueprint between.
    Write("Parameters/InventoryParameters", R"(
itemUpgradePrices:
  - {Type: Gun, prices: [100, 150, 250], blueprintPrices: [1]}
initialItems: [{Item: Items.Vest, Rarity: Good}, {Item: Items.Cannon, Rarity: Epic}]
initialBlueprints: [Boots_Blueprint, Gun_Blueprint, Boots_Blueprint])");

    // Values are 5, 8, 11, 14 and 17 by rarity. C7 alone names a slot; the six chips added below
    // leave it at its default.
    std::string chips =
        Format("C7: {id: 7, chipType: BossDamage, chipSlot: Gun, rarityValuesList: {0}}", ByRarity(5, 3));
    for (int id = 1; id <= 6; ++id)
        chips += Format("\nC{0}: {id: {0}, chipType: HeroDamage, rarityValuesList: {1}}", id, ByRarity(5, 3));
    Write("Chips", chips);
    Write("DataBanks/ChipsBank",
          "items: [Chips.C1, Chips.C2, Chips.C3, Chips.C4, Chips.C5, Chips.C6, Chips.C7]");
    Write("Parameters/ChipsParamenters", "initialChips: [{ChipConfig: Chips.C7, Rarity: Rare}]");

    // The step counts differ: three for Gun, two for Rockets, one for Laser and Tesla. Gun also
    // refers to a card that in turn refers back to Gun, so these two tables need each other.
    Write("Turrets", Format(R"(
Gun:
  id: 1
  title: Machine Gun
  icon: {0}
  simpleIcon: {0}
  upgradeSteps: [{attack: 10}, {attack: 12, price: 100, blueprint: 2}, {attack: 15, price: 200, blueprint: 3}]
  turretCardUpgrades: [{Level: 3, Card: Cards.Gated}]
Rockets: {id: 2, unlockLvl: 3, icon: {0}, simpleIcon: {0}, upgradeSteps: [{}, {}]}
Laser: {id: 3, unlockLvl: 5, icon: {0}, simpleIcon: {0}, upgradeSteps: [{}]}
Tesla: {id: 4, unlockLvl: 6, icon: {0}, simpleIcon: {0}, upgradeSteps: [{}]})",
                            "Sprites/Icons/Gem.svg"));
    Write("DataBanks/TurretsBank", "items: [Turrets.Gun, Turrets.Rockets, Turrets.Laser, Turrets.Tesla]");
    Write("Cards", R"(
Build: {tier: 1, icon: Sprites/Icons/Gem.svg, turret: Turrets.Gun, isBuilding: true}
Gated: {tier: 1, icon: Sprites/Icons/Gem.svg, turret: Turrets.Gun, unlocker: Cards.Build}
Hero: {tier: 1, icon: Sprites/Icons/Gem.svg})");
}

Ref<const TurretConfig> ProgressionTest::Turret(int id) {
    return Global::TurretsBank()->GetItem(id);
}

}  // namespace Tests
