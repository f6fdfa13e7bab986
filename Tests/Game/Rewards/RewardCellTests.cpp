/*
 * Checks which cell template a reward gets and what the cell then shows: amount, pictures, rarity
 * background and double mark. The fixture writes a small set of assets of its own, then starts the
 * game on them, so the expected paths can be read off its constructor. Most tests pass rewards
 * through Cells, which has the game build the cells, and then look up children by name. The last
 * test goes through the rewards popup instead, from opening to collecting.
 */
#include "GameAssets/Scripts/GeneralParameters.h"
#include "GameAssets/Scripts/Rewards/RewardContents/RewardContentUI.h"
#include "GameAssets/Scripts/Rewards/RewardContentsConfig.h"
#include "GameAssets/Scripts/UI/Screens/RewardsPopupUI.h"
#include "GameAssets/Scripts/UI/UIController.h"
#include "Tests/Support/GameTest.h"

namespace Tests {

namespace {

// The test templates carry this picture from the start. Finding it in a finished cell proves that
// the cell left that image alone.
constexpr const char* Kept = "Sprites/Icons/Random.svg";

// Searches depth first and tests the root before its children, so the first match in that order
// wins when names repeat. The result is null when nothing matches, which a caller must rule out
// before dereferencing it.
SceneObject* FindNamed(SceneObject& root, std::string_view name) {
    if (root.Name() == name) return &root;
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        if (SceneObject* const found = FindNamed(root.Child(i), name)) return found;
    }
    return nullptr;
}

// An image without a sprite gives an empty string. The object itself must have an Image, since the
// result of Find is used unchecked.
std::string SpriteOf(SceneObject& object) {
    const Ref<const Sprite> sprite = object.Find<Image>()->GetSprite();
    return sprite ? sprite->Path() : "";
}

/// What a cell of an item or a chip shows.
struct Shown {
    std::string icon;
    std::string slot;
    // In the order Normal, Good, Rare, the same as the backgrounds lists in the templates below.
    std::array<bool, 3> backgrounds;

    // Equality together with PrintTo lets one EXPECT_EQ compare a whole cell and print both sides
    // readably when they differ.
    bool operator==(const Shown&) const = default;
    friend void PrintTo(const Shown& shown, std::ostream* stream) {
        *stream << shown.icon << ", " << shown.slot << ", " << testing::PrintToString(shown.backgrounds);
    }
};

/// Cells of the test's own for a gun, a chip for boots and a turret kind.
class RewardCellTest : public GameTest {
protected:
    RewardCellTest() {
        // One value for each of the five rarities, shared by the rifle and the chip. Format
        // replaces only the numbered placeholder {0}, so the other braces of the asset text can
        // stand as they are.
        const std::string values =
            "[{rarity: Normal, value: 1}, {rarity: Good, value: 2}, {rarity: Rare, value: 3}, "
            "{rarity: Epic, value: 4}, {rarity: Legendary, value: 5}]";
        Write("Items", Format("Rifle: {id: 1, itemType: Gun, blueprint: Gun_Blueprint, icon: "
                              "Sprites/Equipment/PulseRifle.svg, upgradeSteps: [{rarityValues: {0}}]}",
                              values));
        Write("DataBanks/InventoryBank", "items: [Items.Rifle]");
        // Slot pictures are looked up by type: the rifle needs the Gun row, and the Armor row
        // serves the armor blueprint.
        Write("Parameters/InventoryParameters", R"(
itemTypeIcons: [{Type: Gun, Icon: Sprites/Slots/Gun.svg}, {Type: Armor, Icon: Sprites/Slots/Armor.svg}])");
        Write("Chips",
              Format("Spark: {id: 1, chipType: HeroDamage, chipSlot: Boots, rarityValuesList: {0}}", values));
        Write("DataBanks/ChipsBank", "items: [Chips.Spark]");
        // Only Good and Legendary have rows because the chip rewards in these tests use just those
        // two rarities. The chip's main picture comes from here, as Spark names no icon of its
        // own.
        Write("Parameters/ChipsParamenters", R"(
itemTypeIcons: [{Type: Boots, Icon: Sprites/Slots/Boots.svg}]
rarityBasedSprites:
  - {Rarity: Good, BackSprite: Sprites/Chips/Back.svg, Icon: Sprites/Chips/Good.svg}
  - {Rarity: Legendary, BackSprite: Sprites/Chips/Back.svg, Icon: Sprites/Chips/Legendary.svg})");
        // The two pictures differ so that a test can tell which one a blueprint cell takes; it is
        // expected to be simpleIcon.
        Write("Turrets", R"(
Tesla: {id: 1, icon: Sprites/Turrets/Tesla.svg, simpleIcon: Sprites/Turrets/TeslaSimple.svg, upgradeSteps: [{}]})");
        Write("DataBanks/TurretsBank", "items: [Turrets.Tesla]");

        // Common body of the cells that show an amount. The templates that use it bind their
        // component's fields to these children by name, and a child that is not bound must stay as
        // it is.
        Write("Templates/Test/Amount", "{children: [{name: Value, Label: {}}, {name: Slot, Image: {sprite: " +
                                           std::string(Kept) + "}}, {name: Double}]}");
        Write("Templates/Test/Soft",
              "{use: Templates/Test/Amount, CurrencyRewardContentUI: {valueText: Value, "
              "doubleState: Double}}");
        // Has the same Double child as Soft but does not bind it, which gives the doubling test a
        // cell without a mark.
        Write("Templates/Test/Hard",
              "{use: Templates/Test/Amount, CurrencyRewardContentUI: {valueText: Value}}");
        Write("Templates/Test/Blueprint",
              "{use: Templates/Test/Amount, InventoryBlueprintRewardContentUI: "
              "{valueText: Value, slotIcon: Slot}}");
        Write("Templates/Test/Turret",
              "{use: Templates/Test/Amount, TurretBlueprintRewardContentUI: {valueText: Value, slotIcon: "
              "Slot}}");
        // Three backgrounds for five rarities, on purpose fewer: Epic and Legendary lie beyond the
        // end of the list.
        Write("Templates/Test/Rarity", Format(R"(
children:
  - {name: Icon, Image: {sprite: {0}}}
  - {name: Slot, Image: {sprite: {0}}}
  - {name: Normal}
  - {name: Good}
  - {name: Rare})",
                                              Kept));
        Write("Templates/Test/Item",
              "{use: Templates/Test/Rarity, InventoryItemRewardContentUI: {icon: Icon, "
              "slotIcon: Slot, backgrounds: [Normal, Good, Rare]}}");
        Write("Templates/Test/Chip",
              "{use: Templates/Test/Rarity, ChipRewardContentUI: {icon: Icon, slotIcon: Slot, "
              "backgrounds: [Normal, Good, Rare]}}");
        // Row order matters, since the first row that serves a reward wins: the second Chip row
        // must never be chosen. Currency has rows for Soft and Hard only, so an Energy reward
        // finds no cell.
        Write("Configs/RewardContents", R"(
rewardsPairs:
  - {rewardType: Currency, currency: Soft, rewardContentUI: Templates/Test/Soft}
  - {rewardType: Currency, currency: Hard, rewardContentUI: Templates/Test/Hard}
  - {rewardType: Chip, rewardContentUI: Templates/Test/Chip}
  - {rewardType: Chip, rewardContentUI: Templates/Test/Soft}
  - {rewardType: RandomChip, rewardContentUI: Templates/Test/Chip}
  - {rewardType: Experience, currency: Hard, rewardContentUI: Templates/Test/Hard}
  - {rewardType: InventoryBlueprint, rewardContentUI: Templates/Test/Blueprint}
  - {rewardType: RandomInventoryBlueprint, rewardContentUI: Templates/Test/Blueprint}
  - {rewardType: TurretBlueprint, rewardContentUI: Templates/Test/Turret}
  - {rewardType: RandomTurretBlueprint, rewardContentUI: Templates/Test/Turret}
  - {rewardType: InventoryItem, rewardContentUI: Templates/Test/Item}
  - {rewardType: RandomInventoryItem, rewardContentUI: Templates/Test/Item})");
        // Start comes after the writes so that the game loads these assets.
        Start(R"({"isFirstLevelCompleted":true})");
    }

    static Reward Currency(ECurrencyType currency, int amount = 1) {
        return {.Type = ERewardType::Currency, .Currency = currency, .Amount = amount};
    }

    /// The cells of those rewards, under an object of their own.
    std::vector<Ref<RewardContentUI>> Cells(const std::vector<Reward>& rewards) {
        std::vector<Ref<RewardContentUI>> cells;
        // A fresh parent per call keeps sibling indices counting from 0. AddCells appends to the
        // vector and may add fewer cells than there are rewards, so indices into the result need
        // not match those of the input.
        RewardContentUI::AddCells(rewards, *CreateFrom("{}", {.parent = Global::UIController()->Object()}),
                                  cells);
        return cells;
    }

    static std::string Value(const Ref<RewardContentUI>& cell) {
        return Named(cell->Object(), "Value").Find<Label>()->Text();
    }

    // Reads each background's own active flag, which does not depend on whether its parents are
    // active.
    static std::array<bool, 3> Backgrounds(const Ref<RewardContentUI>& cell) {
        return {Named(cell->Object(), "Normal").IsActiveSelf(), Named(cell->Object(), "Good").IsActiveSelf(),
                Named(cell->Object(), "Rare").IsActiveSelf()};
    }
};

TEST_F(RewardCellTest, TheFirstRowThatServesARewardGivesItsCell) {
    const RewardContentsConfig& config = Global::GeneralParameters()->RewardsConfig();
    // The Experience reward asks for Soft although its row says Hard, and still matches: the
    // currency counts only for rewards of type Currency.
    for (const auto& [reward, cell] : std::vector<std::pair<Reward, const char*>>{
             {Currency(ECurrencyType::Soft), "Soft"},
             {Currency(ECurrencyType::Hard), "Hard"},
             {Currency(ECurrencyType::Energy), ""},
             {{.Type = ERewardType::Chip}, "Chip"},
             {{.Type = ERewardType::Experience, .Currency = ECurrencyType::Soft}, "Hard"},
             {{.Type = ERewardType::RandomTurretBlueprint}, "Turret"},
             {{.Type = ERewardType::RandomInventoryItem}, "Item"},
         }) {
        // A template's object is named after the last part of its path, so "Templates/Test/Soft"
        // reads as "Soft". No match gives an empty template, written here as an empty name.
        const Template<RewardContentUI> found = config.GetRewardContentUI(reward);
        EXPECT_EQ(found ? found->Object().Name() : "", cell)
            << Format("{0} {1}", reward.Type, reward.Currency);
    }
}

TEST_F(RewardCellTest, AListHasACellForEachRewardThatACellServesInOrder) {
    const auto cells = Cells({Currency(ECurrencyType::Soft, 12345), Currency(ECurrencyType::Energy, 5),
                              Currency(ECurrencyType::Hard, 999)});
    EXPECT_THAT(TakeErrors(), ElementsAre("No reward cell shows a reward of type Currency"));
    ASSERT_EQ(cells.size(), 2);
    // From a thousand on, the amount is shortened to one decimal: 12345 becomes 12.3 and a smaller
    // K. 999 is still written out.
    EXPECT_EQ(Value(cells[0]), "12.3<size=85%>K</size>");
    EXPECT_EQ(Value(cells[1]), "999");
    // The skipped Energy reward leaves no gap: Hard was third in the list but is the second child.
    EXPECT_EQ(cells[1]->Object().SiblingIndex(), 1);
}

TEST_F(RewardCellTest, BlueprintsShowTheirSlotOrTurretAndRandomOnesKeepTheTemplatesPicture) {
    const auto cells = Cells({
        {.Type = ERewardType::InventoryBlueprint,
         .InventoryBlueprint = InventoryItemBlueprint::Armor_Blueprint,
         .Amount = 5},
        {.Type = ERewardType::RandomInventoryBlueprint, .Amount = 3},
        {.Type = ERewardType::TurretBlueprint,
         .Turret = Asset::Load<TurretConfig>("Turrets.Tesla"),
         .Amount = 8},
        {.Type = ERewardType::RandomTurretBlueprint, .Amount = 1500},
    });
    std::vector<std::string> shown;
    for (const Ref<RewardContentUI>& cell : cells)
        shown.push_back(Value(cell) + " " + SpriteOf(Named(cell->Object(), "Slot")));
    // A random blueprint has no slot or turret to show yet, so its image stays the template's,
    // while its amount is filled in as usual.
    EXPECT_THAT(shown, ElementsAre("5 Sprites/Slots/Armor.svg", std::string("3 ") + Kept,
                                   "8 Sprites/Turrets/TeslaSimple.svg",
                                   std::string("1.5<size=85%>K</size> ") + Kept));
}

TEST_F(RewardCellTest, ItemsAndChipsShowTheirPicturesOnTheBackgroundOfTheirRarity) {
    const auto cells = Cells({
        {.Type = ERewardType::InventoryItem,
         .InventoryItem = Asset::Load<InventoryItemConfig>("Items.Rifle"),
         .Rarity = EItemRarity::Rare},
        {.Type = ERewardType::RandomInventoryItem, .Rarity = EItemRarity::Epic},
        {.Type = ERewardType::Chip,
         .Chip = Asset::Load<ChipConfig>("Chips.Spark"),
         .ChipRarity = Chip::RarityType::Legendary,
         .Amount = 1},
        {.Type = ERewardType::RandomChip, .ChipRarity = Chip::RarityType::Good, .Amount = 1},
    });
    ASSERT_EQ(cells.size(), 4);
    const auto shown = [](const Ref<RewardContentUI>& cell) {
        return Shown{SpriteOf(Named(cell->Object(), "Icon")), SpriteOf(Named(cell->Object(), "Slot")),
                     Backgrounds(cell)};
    };
    EXPECT_EQ(shown(cells[0]),
              (Shown{"Sprites/Equipment/PulseRifle.svg", "Sprites/Slots/Gun.svg", {0, 0, 1}}));
    // Epic is the fourth rarity and the list ends at the third.
    EXPECT_EQ(shown(cells[1]), (Shown{Kept, Kept, {0, 0, 0}}))
        << "a rarity beyond the backgrounds shows none";
    EXPECT_EQ(shown(cells[2]), (Shown{"Sprites/Chips/Legendary.svg", "Sprites/Slots/Boots.svg", {0, 0, 0}}));
    // A random chip already knows its rarity, which is enough for the icon and the background, but
    // not its slot.
    EXPECT_EQ(shown(cells[3]), (Shown{"Sprites/Chips/Good.svg", Kept, {0, 1, 0}}));
}

TEST_F(RewardCellTest, ADoubledRewardPopsItsMarkInAndACellWithoutOneIgnoresIt) {
    const auto cells = Cells({Currency(ECurrencyType::Soft), Currency(ECurrencyType::Hard)});
    SceneObject& mark = Named(cells[0]->Object(), "Double");
    // The template leaves Double active, so filling the Soft cell is what hid it. The Hard cell's
    // unbound copy is still active at the end of this test.
    EXPECT_FALSE(mark.IsActiveSelf());
    cells[0]->SetDoubleState();
    cells[1]->SetDoubleState();
    EXPECT_TRUE(mark.IsActiveSelf());
    // The mark starts almost at zero size and has grown to full scale half a second later, so
    // scale must be read after the wait.
    EXPECT_LT(mark.GetTransform().LocalScale().x, 0.1f);
    host.Wait(0.5);
    EXPECT_THAT(mark.GetTransform().LocalScale(), IsNear(Vec3(1)));
    EXPECT_TRUE(Named(cells[1]->Object(), "Double").IsActiveSelf()) << "not its mark, so left alone";
}

TEST_F(RewardCellTest, TheRewardsPopupShowsTheGrantedRewardsOnceAndGrantsNothing) {
    UIController& screens = *Global::UIController();
    const int coins = GetAmount(ECurrencyType::Soft);
    const auto granted = RewardsPopupUI::PopUpParameters{
        .Rewards = {Currency(ECurrencyType::Soft, 50),
                    Currency(ECurrencyType::Hard, 3),
                    {.Type = ERewardType::RandomChip, .ChipRarity = Chip::RarityType::Good, .Amount = 1}}};
    const Ref<RewardsPopupUI> popup = screens.ShowScreen<RewardsPopupUI>(granted);
    const Ref<ScrollView> list = popup->Object().FindInChildren<ScrollView>();
    // The list cannot be scrolled while the popup opens and is switched on within half a second.
    EXPECT_FALSE(list->IsEnabled());
    host.Wait(0.5);
    EXPECT_TRUE(list->IsEnabled());
    // Showing the screen while it is open returns the same popup and must not add the rewards
    // again, hence three children rather than six.
    EXPECT_EQ(screens.ShowScreen<RewardsPopupUI>(granted), popup);
    EXPECT_EQ(list->Content().Object().ChildCount(), 3);
    // The popup only displays: whoever opens it has to have granted the rewards already.
    EXPECT_EQ(GetAmount(ECurrencyType::Soft), coins);

    host.Tap(*FindNamed(popup->Object(), "Collect"));
    host.Wait(0.5);
    // The reference does not keep the popup alive; it turns false once collecting has closed the
    // screen.
    EXPECT_FALSE(popup);

    // No rewards is a valid input and gives an empty list, with nothing left over from the popup
    // before.
    const Ref<RewardsPopupUI> empty = screens.ShowScreen<RewardsPopupUI>(RewardsPopupUI::PopUpParameters{});
    EXPECT_EQ(empty->Object().FindInChildren<ScrollView>()->Content().Object().ChildCount(), 0);
}

}  // namespace

}  // namespace Tests
