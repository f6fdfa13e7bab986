/*
 * Plays the fusing of three alike items through the lobby's fuse screen and checks the inventory,
 * the holders, the candidate cells and the result popups. Tests give items first, open the screen,
 * then tap cells into holders and fuse, or fuse everything at once. Cells and Held turn the screen
 * into short strings that name items by their place in the test's own list, so one comparison
 * covers order, dots and locks. Items are compared by pointer, which shows which of several equal
 * ones survived.
 */
#include "GameAssets/Scripts/Inventory/InventoryManager.h"
#include "GameAssets/Scripts/Tutorials/ETutorialType.h"
#include "GameAssets/Scripts/UI/Merge/InventoryItemMergeAllResultPopUPUI.h"
#include "GameAssets/Scripts/UI/Merge/InventoryItemMergeResultPopUPUI.h"
#include "GameAssets/Scripts/UI/Merge/InventoryItemMergeScreenUI.h"
#include "GameAssets/Scripts/UI/Screens/InventoryItemPopupUI.h"
#include "GameAssets/Scripts/UI/Screens/LobbyScreenUI.h"
#include "GameAssets/Scripts/UI/UIController.h"
#include "Tests/Support/ProgressionTest.h"

namespace Tests {

namespace {

using enum EItemRarity;
using Item = std::shared_ptr<InventoryItem>;

/// The fuse screen and its result popups in the lobby, on the progression's rifles, cannons and vests, with
/// an item cell of the test's own that shows its lock and its dot by name.
class FuseScreenTest : public ProgressionTest {
protected:
    void OpenLobby() {
        Start(R"({"isFirstLevelCompleted":true,"completedLevels":2})");
        RunUntil([] { return LobbyScreenUI::Instance() && LobbyScreenUI::Instance()->IsShown(); });
    }

    /// The screen, shown, over what the test has given.
    InventoryItemMergeScreenUI& OpenScreen() {
        // Needs the lobby to be open. The half second lets the screen finish showing before cells
        // are tapped.
        Screens().ShowScreen<InventoryItemMergeScreenUI>();
        host.Wait(0.5);
        return *Screen();
    }

    static UIController& Screens() { return *Global::UIController(); }
    static Ref<InventoryItemMergeScreenUI> Screen() {
        return Screens().GetScreen<InventoryItemMergeScreenUI>();
    }
    static InventoryManager& Inventory() { return Global::InventoryManager(); }

    static Item Give(int id, EItemRarity rarity) {
        Inventory().Receive(id, rarity);
        // Relies on a received item being put at the end of the stock.
        return Inventory().GetInStockItems().back();
    }

    /// Each cell of the candidates: its item's place in `items` or "?", then "*" for a dot and "#" for a
    /// lock.
    static std::vector<std::string> Cells(const std::vector<Item>& items) {
        std::vector<std::string> cells;
        for (const Ref<InventoryItemUI>& cell : Screen()->ItemsForMerge()->ItemUIs()) {
            const auto at = std::ranges::find(items, cell->Item());
            // "?" marks an item that the test did not list, such as one given after the list was
            // made.
            std::string text = at == items.end() ? "?" : std::to_string(at - items.begin());
            if (Named(cell->Object(), "Dot").IsActiveSelf()) text += "*";
            if (Named(cell->Object(), "Lock").IsActiveSelf()) text += "#";
            // The lock is more than a picture: a cell shows it exactly when its button cannot be
            // pressed.
            EXPECT_EQ(Named(cell->Object(), "Lock").IsActiveSelf(), !cell->Button()->Interactable());
            cells.push_back(text);
        }
        return cells;
    }

    /// Each holder's item by its place in `items`, or "-".
    static std::vector<std::string> Held(const std::vector<Item>& items) {
        std::vector<std::string> held;
        for (const Ref<MergeScreenItemHolder>& holder : Screen()->ItemHolders()) {
            const auto at = std::ranges::find(items, holder->CurrentItem());
            // The place is used only for a holder that has an item, so Held({}) is a valid way to
            // check that all are empty. An item missing from `items` would show as the list's
            // size, never as "-".
            held.push_back(holder->CurrentItem() ? std::to_string(at - items.begin()) : "-");
            EXPECT_EQ(holder->ItemUI()->Object().IsActiveSelf(), holder->CurrentItem() != nullptr);
            EXPECT_EQ(Named(holder->Object(), "Empty").IsActiveSelf(), holder->CurrentItem() == nullptr);
        }
        return held;
    }

    // Finds the cell by item, since cells change places with each pick. An item in a holder has no
    // cell, so picking it twice fails the test.
    void TapCellOf(const Item& item) {
        for (const Ref<InventoryItemUI>& cell : Screen()->ItemsForMerge()->ItemUIs()) {
            if (cell->Item() == item) {
                host.Tap(cell->Object());
                host.RunFrames();
                // The tap changes the very list being walked, so the loop must end here.
                return;
            }
        }
        ADD_FAILURE() << "no cell for that item";
    }

    void TapHolder(int index) {
        host.Tap(Screen()->ItemHolders()[static_cast<std::size_t>(index)]->ItemUI()->Object());
        host.RunFrames();
    }

    void Fuse() {
        host.Tap(Screen()->FuseButton()->Object());
        host.Wait(0.5);
    }

    // Equipping takes an item out of the stock, so both lists have to be searched.
    static bool Owns(const Item& item) {
        const InventoryItems stock = Inventory().GetInStockItems(), worn = Inventory().GetEquippedItems();
        return std::ranges::find(stock, item) != stock.end() || std::ranges::find(worn, item) != worn.end();
    }
};

TEST_F(FuseScreenTest, CandidatesThatCanFuseComeFirstGroupByGroupAndTheRestKeepTheirOrder) {
    OpenLobby();
    // A braced list is evaluated from left to right, so each item's place here is also the order
    // in which it was received.
    const std::vector<Item> items{Give(Rifle, Rare),  Give(Vest, Normal), Give(Cannon, Rare),
                                  Give(Rifle, Rare),  Give(Vest, Normal), Give(Rifle, Good),
                                  Give(Vest, Normal), Give(Rifle, Rare),  Give(Rifle, Rare),
                                  Give(Vest, Good),   Give(Cannon, Rare)};
    const InventoryItems sorted = InStockItemsForMergeUI::GetSortedMergeableItems(items);
    std::vector<std::ptrdiff_t> order;
    for (const Item& item : sorted) order.push_back(std::ranges::find(items, item) - items.begin());
    // The four Rare rifles 0, 3, 7, 8 lead because their first member comes first, then the three
    // vests 1, 4, 6. The whole group moves up, not just three of it. Two Rare cannons are one
    // short, so 2 and 10 stay among the rest in their old order.
    EXPECT_THAT(order, ElementsAre(0, 3, 7, 8, 1, 4, 6, 2, 5, 9, 10));
    EXPECT_THAT(InStockItemsForMergeUI::GetSortedMergeableItems({}), IsEmpty());
}

TEST_F(FuseScreenTest, PickingFillsTheHoldersInOrderLocksWhatCannotJoinAndATapOnAHolderGivesTheItemBack) {
    OpenLobby();
    const std::vector<Item> items{Give(Cannon, Rare), Give(Rifle, Rare),      Give(Rifle, Good),
                                  Give(Rifle, Rare),  Give(Rifle, Legendary), Give(Rifle, Rare),
                                  Give(Rifle, Rare)};
    // Done before the screen opens, so that the first list already has to place a worn item.
    Inventory().EquipItem(*items[5]);
    InventoryItemMergeScreenUI& screen = OpenScreen();
    // The worn rifle comes after the stock within its group; the Legendary one never enters.
    EXPECT_THAT(Cells(items), ElementsAre("1*", "3*", "6*", "5*", "0", "2"));
    EXPECT_THAT(Held(items), ElementsAre("-", "-", "-"));
    EXPECT_FALSE(screen.FuseButton()->Interactable());
    EXPECT_TRUE(screen.FuseAllButton()->Interactable());

    TapCellOf(items[3]);
    // What a holder holds still counts toward its group's dot.
    EXPECT_THAT(Cells(items), ElementsAre("1*", "6*", "5*", "0#", "2#"));
    EXPECT_THAT(Held(items), ElementsAre("3", "-", "-"));
    EXPECT_FALSE(screen.FuseButton()->Interactable());

    // Holders fill in the order of the taps, not in the order of the list.
    TapCellOf(items[5]);
    TapCellOf(items[1]);
    EXPECT_THAT(Held(items), ElementsAre("3", "5", "1"));
    EXPECT_TRUE(screen.FuseButton()->Interactable());
    // With every holder full, a pick goes nowhere.
    TapCellOf(items[6]);
    EXPECT_THAT(Held(items), ElementsAre("3", "5", "1"));
    // Item 6 is alone in the list but keeps its dot, because its group still counts four with the
    // three in the holders.
    EXPECT_THAT(Cells(items), ElementsAre("6*", "0#", "2#"));

    // Emptying the middle holder leaves a gap: item 1 stays in the last one. The worn item 5
    // returns to its place behind 6.
    TapHolder(1);
    EXPECT_THAT(Held(items), ElementsAre("3", "-", "1"));
    EXPECT_THAT(Cells(items), ElementsAre("6*", "5*", "0#", "2#"));
    EXPECT_FALSE(screen.FuseButton()->Interactable());
    // The first item held in holder order is the one that the others must match, so a pick fills the gap.
    TapCellOf(items[6]);
    EXPECT_THAT(Held(items), ElementsAre("3", "6", "1"));

    // Each tap finds its item because holders do not close up when an earlier one is emptied. With
    // nothing held there is nothing to match, so the locks go too.
    for (int holder : {0, 1, 2}) TapHolder(holder);
    EXPECT_THAT(Held(items), ElementsAre("-", "-", "-"));
    EXPECT_THAT(Cells(items), ElementsAre("1*", "3*", "6*", "5*", "0", "2"));

    // What arrives while the screen is open joins the list.
    Give(Cannon, Rare);
    // The new cannon is not in `items`, hence "?", and has no dot, as two cannons are too few.
    EXPECT_THAT(Cells(items), ElementsAre("1*", "3*", "6*", "5*", "0", "2", "?"));
}

/// Where the worn one of three alike rifles is held, if one is, and which holder's item survives.
struct Survivor {
    // A place among the three, which is also the holder's index, or -1 when none is worn.
    int worn;
    int survivor;
};

// GoogleTest finds this by argument-dependent lookup and uses it to name the failing case
// readably.
void PrintTo(const Survivor& c, std::ostream* out) {
    *out << "worn " << c.worn << " survivor " << c.survivor;
}

// The fixture already derives from a test class, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class FuseSurvivorTest : public FuseScreenTest, public testing::WithParamInterface<Survivor> {};

TEST_P(FuseSurvivorTest, TheWornItemSurvivesAFuseOrElseTheLastHeldAndTheOtherTwoAreGone) {
    OpenLobby();
    // A fourth alike rifle, received first and never picked. It must come out unchanged, which
    // shows that Fuse takes what is held and not the first three of the group.
    const Item other = Give(Rifle, Epic);
    const std::vector<Item> three{Give(Rifle, Epic), Give(Rifle, Epic), Give(Rifle, Epic)};
    if (GetParam().worn >= 0) Inventory().EquipItem(*three[static_cast<std::size_t>(GetParam().worn)]);
    OpenScreen();
    // Tapped in order, so that each rifle's place in `three` equals its holder's index.
    for (const Item& item : three) TapCellOf(item);
    Fuse();

    const Item& survivor = three[static_cast<std::size_t>(GetParam().survivor)];
    for (const Item& item : three) EXPECT_EQ(Owns(item), item == survivor);
    EXPECT_TRUE(Owns(other));
    EXPECT_EQ(other->Rarity, Epic);
    EXPECT_EQ(survivor->Rarity, Legendary);
    EXPECT_TRUE(survivor->PreviousLevelWasMerged);
    // A worn survivor stays equipped through the fuse, and one from the stock is not put on.
    EXPECT_EQ(survivor->isEquipped, GetParam().worn >= 0);
    if (survivor->isEquipped) {
        EXPECT_THAT(Inventory().GetEquippedItems(), ElementsAre(survivor));
    }
    EXPECT_THAT(Stored(), HasSubstr(R"("Rarity":4)"));
    EXPECT_TRUE(IsCompleted(ETutorialType::FuseItems));

    EXPECT_THAT(Held({}), ElementsAre("-", "-", "-"));
    EXPECT_FALSE(Screen()->FuseButton()->Interactable());
    // What remains is one Epic and one Legendary rifle, so there is no group left to fuse.
    EXPECT_FALSE(Screen()->FuseAllButton()->Interactable());
    const Ref<InventoryItemMergeResultPopUPUI> result =
        Screens().GetScreen<InventoryItemMergeResultPopUPUI>();
    ASSERT_TRUE(result);
    SceneObject& popup = result->Object();
    EXPECT_EQ(Named(popup, "Stat/Values/From").Find<Label>()->Text(), "310");
    EXPECT_EQ(Named(popup, "Stat/Values/To").Find<Label>()->Text(), "410");
    EXPECT_EQ(Named(popup, "Stat/Icon").Find<Image>()->GetSprite()->Path(), "Sprites/Icons/Attack.svg");
    const Ref<InventoryItemUI> cell = Named(popup, "Show/Item").Find<InventoryItemUI>();
    EXPECT_EQ(cell->Item(), survivor);
    // The result cell does nothing when tapped.
    host.Tap(cell->Object());
    host.Wait(0.5);
    // Before "::" the language skips functions in name lookup, so Screens here is the scope and
    // not the fixture's method of the same name.
    EXPECT_FALSE(Screens().GetScreen<Screens::InventoryItemPopupUI>());
}

// The worn item wins from any holder. The first and last cases both keep the third rifle, but
// differ in whether it ends up equipped.
INSTANTIATE_TEST_SUITE_P(Holders, FuseSurvivorTest,
                         testing::Values(Survivor{-1, 2}, Survivor{0, 0}, Survivor{1, 1}, Survivor{2, 2}));

TEST_F(FuseScreenTest, FuseAllFusesTheFirstGroupAgainAndAgainAndListsWhatRoseWithoutFusingLegendaries) {
    OpenLobby();
    // 0-3 Rare rifles, 4 and 5 Epic ones, the second worn; 6-8 plain vests; and a cannon with the mark of an
    // earlier fuse.
    const std::vector<Item> items{
        Give(Rifle, Rare), Give(Vest, Normal), Give(Rifle, Rare), Give(Vest, Normal),   Give(Rifle, Rare),
        Give(Rifle, Epic), Give(Vest, Normal), Give(Rifle, Rare), Give(Cannon, Normal), Give(Rifle, Epic)};
    Inventory().EquipItem(*items[9]);
    // Set by hand on an item that cannot fuse here, to show that the result list goes by this mark
    // and not by what the current run has fused.
    items[8]->PreviousLevelWasMerged = true;
    OpenScreen();
    // Puts a vest into a holder first, so that FuseAll has to deal with an item that is held when
    // it starts.
    TapCellOf(items[1]);
    // Drops what has been logged so far, leaving only the lines of the coming tap for the check
    // below.
    TakeLog();
    host.Tap(Screen()->FuseAllButton()->Object());
    host.Wait(0.5);

    // The first three Rare rifles make the third one Epic; it joins the two Epic ones, and the worn one of
    // those three rises to Legendary. The vests fuse between the two.
    EXPECT_THAT(Inventory().GetInStockItems(), ElementsAre(items[6], items[7], items[8]));
    EXPECT_THAT(Inventory().GetEquippedItems(), ElementsAre(items[9]));
    EXPECT_EQ(items[6]->Rarity, Good);
    EXPECT_EQ(items[7]->Rarity, Rare);
    EXPECT_EQ(items[9]->Rarity, Legendary);
    EXPECT_THAT(TakeLog("FuseAll"), ElementsAre(HasSubstr("FuseAll: Final Upgraded Items Count = 3")));
    EXPECT_TRUE(IsCompleted(ETutorialType::FuseItems));

    const Ref<InventoryItemMergeAllResultPopUPUI> result =
        Screens().GetScreen<InventoryItemMergeAllResultPopUPUI>();
    ASSERT_TRUE(result);
    std::vector<Item> listed;
    for (const Ref<InventoryItemUI>& cell : result->ItemUIs()) {
        listed.push_back(cell->Item());
        EXPECT_EQ(cell->Object().GetTransform().LocalScale(), Vec3(1.5f));
    }
    // Rifle 4 rose as well but was used up later, so it is not listed. The order here runs from
    // Normal through Good to Legendary, unlike the stock's.
    EXPECT_THAT(listed, ElementsAre(items[8], items[6], items[9]));
    EXPECT_TRUE(Named(result->Object(), "Shelf/List").Find<ScrollView>()->IsEnabled());
    // FuseAll's marks are gone once listed, or the next run would show these items again. A single
    // Fuse leaves its mark set.
    for (const Item& item : listed) EXPECT_FALSE(item->PreviousLevelWasMerged);

    // The holder's vest was fused away and the holder is empty; nothing is left to fuse.
    EXPECT_THAT(Held({}), ElementsAre("-", "-", "-"));
    EXPECT_THAT(Cells(items), ElementsAre("6", "7", "8"));
    EXPECT_FALSE(Screen()->FuseAllButton()->Interactable());

    // Unlike the cell in the single fuse's popup, these cells open the item's own popup.
    host.Tap(result->ItemUIs()[1]->Object());
    host.Wait(0.5);
    const auto popup = Screens().GetScreen<Screens::InventoryItemPopupUI>();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->IsShown());
}

TEST_F(FuseScreenTest, FuseAllWithNothingToFuseOpensNoPopup) {
    OpenLobby();
    Give(Rifle, Rare);
    Give(Rifle, Rare);
    // Three alike, but Legendary is the top for fusing, so they form no group; the two rifles are
    // one short.
    Give(Vest, Legendary);
    Give(Vest, Legendary);
    Give(Vest, Legendary);
    InventoryItemMergeScreenUI& screen = OpenScreen();
    EXPECT_FALSE(screen.FuseAllButton()->Interactable());
    // Called directly because the button is disabled: the method itself must also cope with having
    // nothing to do.
    screen.FuseAll();
    host.Wait(0.5);
    EXPECT_FALSE(Screens().GetScreen<InventoryItemMergeAllResultPopUPUI>());
    EXPECT_EQ(Inventory().GetInStockItems().size(), 5u);
    EXPECT_FALSE(IsCompleted(ETutorialType::FuseItems));
    // Fuse does nothing either while a holder is empty.
    screen.Fuse();
    EXPECT_EQ(Inventory().GetInStockItems().size(), 5u);
}

TEST_F(FuseScreenTest, TheFuseButtonOpensTheScreenAndWearsADotWhileThreeAlikeItemsWait) {
    OpenLobby();
    const Ref<SceneObject> button =
        CreateFrom("use: Templates/Lobby/Fuse/FuseButton", {.parent = LobbyScreenUI::Instance()->Object()});
    const auto dotShown = [&] { return Named(button, "Dot").IsActiveSelf(); };
    // Gives the new button a frame to set up its dot before the first check.
    host.RunFrames();
    EXPECT_FALSE(dotShown());

    Give(Vest, Good);
    Give(Vest, Good);
    // From here on no frames are run between a change and its check, so the dot has to follow the
    // inventory immediately.
    EXPECT_FALSE(dotShown());
    const Item third = Give(Vest, Good);
    EXPECT_TRUE(dotShown());
    // The third vest becomes Rare and leaves two Good ones, so the dot goes out. Two more Rare
    // vests then complete a group with it, and deleting it breaks that group again.
    Inventory().UpgradeInventoryItemRarity(*third);
    EXPECT_FALSE(dotShown());
    Give(Vest, Rare);
    Give(Vest, Rare);
    EXPECT_TRUE(dotShown());
    Inventory().Delete(*third);
    EXPECT_FALSE(dotShown());

    host.Tap(*button);
    host.Wait(0.5);
    ASSERT_TRUE(Screen());
    EXPECT_TRUE(Screen()->IsShown());
    // Four vests remain. None of them can fuse, yet they are still listed, so the empty-list
    // object stays hidden.
    EXPECT_FALSE(Named(Screen()->Object(), "Candidates/Nothing").IsActiveSelf());
    EXPECT_TRUE(Named(Screen()->Object(), "Candidates/List").Find<ScrollView>()->IsEnabled());
    host.Tap(Named(Screen()->Object(), "Close"));
    host.Wait(0.5);
    // A closed screen is no longer returned by GetScreen, so null stands for closed here.
    EXPECT_FALSE(Screen());
}

}  // namespace

}  // namespace Tests
