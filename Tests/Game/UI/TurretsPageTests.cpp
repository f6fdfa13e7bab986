/*
 * Drives the turrets page through a running game: assets written by the fixture are loaded, the
 * lobby is brought up, and taps or direct calls act on cells and popups whose labels are then read
 * back as text. The helpers that look up cells need OpenPage to have run first. Coins and
 * blueprints change through the economy and the turrets manager rather than in the widgets, so the
 * tests also prove that the page follows such changes. Waits of fixed length let screens and
 * tweens get on, and the flight test depends on how its waits add up.
 */
#include "Engine/UI/Slider.h"
#include "GameAssets/Scripts/Cards/CardContentUI.h"
#include "GameAssets/Scripts/Economy/ECurrencyType.h"
#include "GameAssets/Scripts/Turrets/TurretsManager.h"
#include "GameAssets/Scripts/UI/Pages/InventoryPage/OneCardInfoPopupUI.h"
#include "GameAssets/Scripts/UI/Pages/TurretPage/NewTurretPopupUI.h"
#include "GameAssets/Scripts/UI/Pages/TurretPage/TurretItemPopupUI.h"
#include "GameAssets/Scripts/UI/Pages/TurretPage/TurretsPage.h"
#include "GameAssets/Scripts/UI/Screens/CardsInfoPopupUI.h"
#include "GameAssets/Scripts/UI/Screens/LobbyScreenUI.h"
#include "GameAssets/Scripts/UI/UIController.h"
#include "Tests/Support/ProgressionTest.h"

namespace Tests {

namespace {

/// The lobby's turrets page, its cells and its popups, each of a few widgets of the test's own, over four
/// kinds listed out of the order in which they unlock.
class TurretsPageTest : public ProgressionTest {
protected:
    TurretsPageTest() {
        // The price and blueprints on a step are what it costs to reach that step: the gun pays
        // 100 and 2 for level 2, then 200 and 3 for level 3. The second step of the rockets names
        // no cost and is free, while the laser and the tesla have a single step and so nothing to
        // upgrade to.
        Write("Turrets", R"(
Gun:
  id: 1
  title: Machine Gun
  description: Fires at the nearest.
  icon: Sprites/Icons/Gem.svg
  simpleIcon: Sprites/Icons/Coin.svg
  upgradeSteps: [{attack: 10}, {attack: 12, price: 100, blueprint: 2}, {attack: 15, price: 200, blueprint: 3}]
  turretCardUpgrades: [{Description: Ricochet, Level: 3, Card: Cards.Gated}]
Rockets: {id: 2, title: Rockets, unlockLvl: 3, icon: Sprites/Icons/Gem.svg, simpleIcon: Sprites/Icons/Gem.svg,
          upgradeSteps: [{attack: 5}, {attack: 6}]}
Laser: {id: 3, title: Laser, unlockLvl: 5, icon: Sprites/Icons/Gem.svg, simpleIcon: Sprites/Icons/Gem.svg,
        upgradeSteps: [{}]}
Tesla: {id: 4, title: Tesla, unlockLvl: 6, icon: Sprites/Icons/Gem.svg, simpleIcon: Sprites/Icons/Gem.svg,
        upgradeSteps: [{}]})");
        Write("DataBanks/TurretsBank", "items: [Turrets.Laser, Turrets.Gun, Turrets.Tesla, Turrets.Rockets]");
        // Build and Gated both belong to the gun, yet the catalogue test expects Gated alone, so
        // the two must keep differing in isBuilding and unlocker.
        Write("Cards", R"(
Build: {tier: 1, icon: Sprites/Icons/Gem.svg, turret: Turrets.Gun, isBuilding: true}
Gated: {tier: 1, icon: Sprites/Icons/Gem.svg, turret: Turrets.Gun, unlocker: Cards.Build}
Rockets: {tier: 1, icon: Sprites/Icons/Gem.svg, turret: Turrets.Rockets, isBuilding: true}
Laser: {tier: 1, icon: Sprites/Icons/Gem.svg, turret: Turrets.Laser, isBuilding: true}
Tesla: {tier: 1, icon: Sprites/Icons/Gem.svg, turret: Turrets.Tesla, isBuilding: true}
Hero: {tier: 1, icon: Sprites/Icons/Gem.svg})");
        Write("Parameters/CardsParameters", R"(
cards: [Cards.Build, Cards.Gated, Cards.Rockets, Cards.Laser, Cards.Tesla, Cards.Hero]
initialCards: [Cards.Hero, Cards.Hero, Cards.Hero])");
        Write("Templates/Lobby/TurretsPage", R"(
Rect: {}
TurretsPage: {pageType: Turret, turretsGridUI: Grid}
children:
  - {name: Grid, GridLayout: {cellSize: 240, columns: 4}, TurretsGridUI: {content: ., turretItemUIObj: Cell}})");
        // The names below are the paths that the tests look up as well as the targets of the
        // bindings, so a renamed object has to change in both. Level, bar and progress sit under
        // Open, so that one switch hides them all on a locked cell.
        Write("Cell", R"(
Rect: {size: 240}
Image: {takesPointer: true}
ButtonUI: {}
TurretItemUI: {button: ., titleText: Title, turretIconImage: Icon, lvlText: Level, blueprintsProgressBar: Bar,
               blueprintsProgressText: Progress, LockPanel: Lock, lockPanelLvlText: Lock/Text,
               UnlockElementsPanel: Open, alertPoint: .}
AlertDotUI: {alertPoint: Dot}
children:
  - {name: Title, Label: {}}
  - {name: Icon, Image: {}}
  - {name: Lock, children: [{name: Text, Label: {}}]}
  - name: Open
    children:
      - {name: Level, Label: {}}
      - {name: Bar, Slider: {fill: Fill}, children: [{name: Fill, Rect: {}}]}
      - {name: Progress, Label: {}}
  - {name: Dot, active: false})");
        // Title and Close are bound here but not declared under Body, so they have to come from
        // the popup template.
        Write("Screens/TurretItemPopupUI", R"(
use: Templates/UI/Popup
TurretItemPopupUI: {closeButtons: [Close], pricesContainer: Prices, itemIconImage: Icon, titleText: Title,
                    decriptionText: About, characteristicsUpdateTextFrom: From, arrow: Arrow,
                    characteristicsUpdateTextTo: To, upgradeButtonText: Upgrade/Caption, levelText: Level,
                    mainCurrencyText: Prices/Coins, itemBlueprintImage: Prices/Blueprint,
                    itemBlueprintsCurrentText: Prices/Have, itemBlueprintsPriceText: Prices/Need,
                    upgradeButton: Upgrade, cardsButton: Cards, turretCardUpgradesContent: Rows,
                    turretCardUpgradeContainer: Row}
set:
  Body:
    children:
      - {name: Icon, Rect: {size: 10}, Image: {}}
      - {name: About, Rect: {size: 10}, Label: {}}
      - {name: Level, Rect: {size: 10}, Label: {}}
      - {name: From, Rect: {size: 10}, Label: {}}
      - {name: Arrow, Rect: {size: 10}}
      - {name: To, Rect: {size: 10}, Label: {}}
      - name: Prices
        Rect: {size: 10}
        children: [{name: Coins, Label: {}}, {name: Blueprint, Image: {}}, {name: Have, Label: {}}, {name: Need, Label: {}}]
      - {name: Upgrade, Rect: {size: [fill, 120]}, Image: {takesPointer: true}, ButtonUI: {}, children: [{name: Caption, Label: {}}]}
      - {name: Cards, Rect: {size: [fill, 120]}, Image: {takesPointer: true}, ButtonUI: {}}
      - {name: Rows, Rect: {size: [fill, fit]}, VerticalLayout: {}})");
        // The button and the image that takes the pointer are on the root, so a test can tap the
        // row object itself.
        Write("Row", R"(
Rect: {size: [fill, 120]}
Image: {takesPointer: true}
ButtonUI: {}
TurretCardUpgradeContainer: {descriptionText: Text, lvlText: Level, lockPanel: Lock, button: .}
children: [{name: Text, Label: {}}, {name: Level, Label: {}}, {name: Lock}])");
        // The icon needs its own CanvasGroup, since it fades after it has left the popup and the
        // flight test reads the alpha there.
        Write("Screens/NewTurretPopupUI", R"(
use: Templates/UI/Popup
NewTurretPopupUI: {closeButtons: [Close], itemIconImage: Icon, titleText: Name, decriptionText: About}
set:
  Body:
    children:
      - {name: Icon, Rect: {size: 300}, CanvasGroup: {}, Image: {}}
      - {name: Name, Rect: {size: [fill, 60]}, Label: {}}
      - {name: About, Rect: {size: [fill, 60]}, Label: {}})");
    }

    /// The lobby with two normal stages won, so that the gun and the rockets are available, and the page
    /// shown.
    void OpenPage(std::string_view progress = R"({"isFirstLevelCompleted":true,"completedLevels":2})") {
        Start(progress);
        // The instance is tested before IsShown because the lobby may not exist yet while the game
        // starts. The page can be switched only once both hold.
        RunUntil([] { return LobbyScreenUI::Instance() && LobbyScreenUI::Instance()->IsShown(); });
        LobbyScreenUI::Instance()->ShowPage(PageType::Turret);
        host.RunFrames();
    }

    static TurretsPage& Page() {
        // Inactive objects are searched too, so that finding the page does not depend on its being
        // the active one.
        return *LobbyScreenUI::Instance()->Object().FindInChildren<TurretsPage>(Search::IncludeInactive);
    }
    static std::vector<Ref<TurretItemUI>> Cells() { return Page().TurretsGridUI()->TurretItems(); }
    static UIController& Screens() { return *Global::UIController(); }

    // Gives null when no cell has the title. The tests dereference the result at once, so they may
    // ask only for kinds listed in the bank.
    static Ref<TurretItemUI> CellOf(std::string_view title) {
        for (const Ref<TurretItemUI>& cell : Cells()) {
            if (TextOf(cell->Object(), "Title") == title) return cell;
        }
        return nullptr;
    }

    // The object at the path must carry a Label, as the result of Find is used unchecked.
    static std::string TextOf(SceneObject& root, std::string_view path) {
        return Named(root, path).Find<Label>()->Text();
    }

    static bool IsRed(SceneObject& root, std::string_view path) {
        return Named(root, path).Find<Label>()->GetColor() == Color{1, 0, 0, 1};
    }

    // Sets the balance rather than adding to it, by spending all there is first. From 100,
    // SetCoins(99) spends 100 and adds 99.
    static void SetCoins(int amount) {
        Spend(ECurrencyType::Soft, GetAmount(ECurrencyType::Soft));
        Add(ECurrencyType::Soft, amount);
    }

    // Adds to what is there, unlike SetCoins: giving 1 and then 8 leaves 9.
    static void GiveBlueprints(int amount) { Global::TurretsManager().AddBlueprints(*Turret(Gun), amount); }

    // The half second lets the popup open after the tap. The result is null if it did not, which
    // callers should assert before using it.
    Ref<TurretItemPopupUI> OpenGun() {
        host.Tap(CellOf("Machine Gun")->Object());
        host.Wait(0.5);
        return Screens().GetScreen<TurretItemPopupUI>();
    }
};

// With two stages completed the player stands at level 3, which just reaches the rockets'
// unlockLvl of 3 but not the laser's 5 or the tesla's 6. The bank lists Laser, Gun, Tesla,
// Rockets, so the expected order can come only from sorting.
TEST_F(TurretsPageTest, TheGridListsTheAvailableKindsFirstAndTheLockedOnesWithTheStageThatOpensThem) {
    OpenPage();
    std::vector<std::string> shown;
    for (const Ref<TurretItemUI>& cell : Cells()) {
        SceneObject& object = cell->Object();
        shown.push_back(Format("{0} {1} {2}", TextOf(object, "Title"), cell->Button()->Interactable(),
                               Named(object, "Lock").IsActiveSelf() ? TextOf(object, "Lock/Text") : "open"));
        // Open and Icon must agree with the button on each cell, so a locked kind shows neither
        // its progress nor its picture.
        EXPECT_EQ(Named(object, "Open").IsActiveSelf(), cell->Button()->Interactable());
        EXPECT_EQ(Named(object, "Icon").IsActiveSelf(), cell->Button()->Interactable());
    }
    EXPECT_THAT(shown, ElementsAre("Machine Gun true open", "Rockets true open", "Laser false Unlock at LV.5",
                                   "Tesla false Unlock at LV.6"));

    // Pressing a locked cell must open nothing, even after the time that a popup takes to appear.
    host.Press(*host.PointOf(CellOf("Laser")->Object()));
    host.Release();
    host.Wait(0.5);
    EXPECT_FALSE(Screens().GetScreen<TurretItemPopupUI>());
}

TEST_F(TurretsPageTest, ACellShowsTheBlueprintsThatTheNextLevelTakesAndFollowsThem) {
    OpenPage();
    SceneObject& gun = CellOf("Machine Gun")->Object();
    const auto progress = [&] {
        const Ref<Slider> bar = Named(gun, "Open/Bar").Find<Slider>();
        return Format("{0} {1} {2} {3}", TextOf(gun, "Open/Level"), TextOf(gun, "Open/Progress"),
                      bar->Value(), bar->Fill()->Object().IsActiveSelf());
    };
    // At zero the fill is switched off altogether rather than drawn with no width.
    EXPECT_EQ(progress(), "1 0/2 0 false");
    GiveBlueprints(1);
    EXPECT_EQ(progress(), "1 1/2 0.5 true");
    // The text shows the true count of 9 out of 2, while the bar stops at 1 instead of going to
    // 4.5.
    GiveBlueprints(8);
    EXPECT_EQ(progress(), "1 9/2 1 true");

    // At the last level it measures against the last step.
    SetCoins(300);
    // The 300 coins cover both upgrades, 100 and then 200. The blueprints go from 9 to 7 to 4,
    // which leaves 4 against the last step's 3.
    Global::TurretsManager().UpgradeTurret(*CellOf("Machine Gun")->TurretItem());
    Global::TurretsManager().UpgradeTurret(*CellOf("Machine Gun")->TurretItem());
    EXPECT_EQ(progress(), "3 4/3 1 true");

    // A step that takes no blueprints has all that it needs.
    SceneObject& rockets = CellOf("Rockets")->Object();
    // Zero out of zero has to count as a full bar, so the page cannot simply divide one by the
    // other.
    EXPECT_EQ(TextOf(rockets, "Open/Progress"), "0/0");
    EXPECT_EQ(Named(rockets, "Open/Bar").Find<Slider>()->Value(), 1);
    EXPECT_TRUE(Named(rockets, "Open/Bar/Fill").IsActiveSelf());
}

TEST_F(TurretsPageTest, TheDotsMarkTheAvailableKindsThatCanBeUpgradedAsCoinsAndBlueprintsChange) {
    OpenPage();
    SetCoins(100);
    // The cells are fetched anew on each call, so the result stays right even if the grid has
    // replaced them.
    const auto dots = [] {
        std::vector<bool> shown;
        for (const Ref<TurretItemUI>& cell : Cells())
            shown.push_back(Named(cell->Object(), "Dot").IsActiveSelf());
        return shown;
    };
    // The gun has its 100 coins but none of its 2 blueprints, so one covered price is not enough
    // for a dot.
    EXPECT_THAT(dots(), ElementsAre(false, true, false, false)) << "the rockets' next level is free";
    EXPECT_FALSE(CellOf("Machine Gun")->CanUpgrade());

    GiveBlueprints(2);
    EXPECT_THAT(dots(), ElementsAre(true, true, false, false));
    EXPECT_TRUE(CellOf("Machine Gun")->CanUpgrade());
    // One coin short of the price of 100 takes the gun's dot away again, though its blueprints
    // still suffice.
    SetCoins(99);
    EXPECT_THAT(dots(), ElementsAre(false, true, false, false));

    // A page that is not shown catches up when it is.
    LobbyScreenUI::Instance()->ShowPage(PageType::Battle);
    // Both changes happen while the battle page is shown. The gun can be paid for again, and the
    // rockets reach their last step for free, so the two dots must swap.
    SetCoins(100);
    Global::TurretsManager().UpgradeTurret(*CellOf("Rockets")->TurretItem());
    LobbyScreenUI::Instance()->ShowPage(PageType::Turret);
    EXPECT_THAT(dots(), ElementsAre(true, false, false, false));
}

TEST_F(TurretsPageTest, ThePopupShowsTheNextLevelItsPricesAndItsCardsAndUpgradesWhenBothAreCovered) {
    OpenPage();
    SetCoins(250);
    GiveBlueprints(4);
    const Ref<TurretItemPopupUI> popup = OpenGun();
    ASSERT_TRUE(popup);
    SceneObject& shown = popup->Object();
    // Gathers title, level, change of attack, prices and button into one line, so that a single
    // comparison catches a part that was not refreshed.
    const auto state = [&] {
        return Format("{0}; {1}; {2} -> {3}; {4} {5}/{6}; {7} {8}", TextOf(shown, "Title"),
                      TextOf(shown, "Level"), TextOf(shown, "From"), TextOf(shown, "To"),
                      TextOf(shown, "Prices/Coins"), TextOf(shown, "Prices/Have"),
                      TextOf(shown, "Prices/Need"), TextOf(shown, "Upgrade/Caption"),
                      popup->UpgradeButton()->Interactable());
    };
    const auto row = [&] {
        SceneObject& only = Named(shown, "Rows").Child(0);
        return Format("{0} {1} {2}", TextOf(only, "Text"), TextOf(only, "Level"),
                      Named(only, "Lock").IsActiveSelf());
    };
    // The label before the slash is what the player has and the one after it what the step takes.
    // 250 coins and 4 blueprints cover 100 and 2.
    EXPECT_EQ(state(), "Machine Gun; Level: 1; 10 -> 12; 100 4/2; Upgrade true");
    EXPECT_EQ(TextOf(shown, "About"), "Fires at the nearest.");
    EXPECT_EQ(Named(shown, "Prices/Blueprint").Find<Image>()->GetSprite(), Turret(Gun)->SimpleIcon());
    EXPECT_EQ(row(), "Unlock Ricochet Lv.3 true");
    EXPECT_FALSE(IsRed(shown, "Prices/Coins") || IsRed(shown, "Prices/Have"));

    // The upgrade leaves 150 coins and 2 blueprints, while the next step takes 200 and 3. Both
    // prices turn red and the button goes off.
    host.Tap(popup->UpgradeButton()->Object());
    EXPECT_EQ(Named(shown, "Rows").ChildCount(), 1) << "the rows are made anew";
    host.RunFrames();
    EXPECT_EQ(state(), "Machine Gun; Level: 2; 12 -> 15; 200 2/3; Upgrade false");
    EXPECT_TRUE(IsRed(shown, "Prices/Coins") && IsRed(shown, "Prices/Have"));
    EXPECT_EQ(row(), "Unlock Ricochet Lv.3 true");
    EXPECT_EQ(TextOf(CellOf("Machine Gun")->Object(), "Open/Level"), "2") << "the cell behind has refreshed";

    // Exactly the price is enough: 200 coins, and 2 blueprints plus 1 make the 3 needed.
    SetCoins(200);
    GiveBlueprints(1);
    popup->RefreshPopUp();
    EXPECT_FALSE(IsRed(shown, "Prices/Coins") || IsRed(shown, "Prices/Have"));
    // Calls the upgrade directly instead of tapping the button; it spends the last 200 coins,
    // hence the balance of 0 at the end.
    popup->UpgradeItem();
    host.RunFrames();
    EXPECT_EQ(TextOf(shown, "Level"), "Level: 3");
    EXPECT_EQ(TextOf(shown, "From"), "15");
    EXPECT_EQ(TextOf(shown, "Upgrade/Caption"), "Max LVL");
    EXPECT_FALSE(popup->UpgradeButton()->Interactable());
    // At the last level there is no next value and no price, so those widgets are hidden rather
    // than left with old text.
    EXPECT_FALSE(Named(shown, "Arrow").IsActiveSelf() || Named(shown, "To").IsActiveSelf() ||
                 Named(shown, "Prices").IsActiveSelf());
    // The lock opens now because the upgrade's Level of 3 has been reached.
    EXPECT_EQ(row(), "Unlock Ricochet Lv.3 false");
    EXPECT_EQ(GetAmount(ECurrencyType::Soft), 0);
}

TEST_F(TurretsPageTest, ACardRowShowsItsCardAndTheCardsButtonTheKindsCatalogue) {
    OpenPage();
    const Ref<TurretItemPopupUI> popup = OpenGun();
    host.Tap(Named(popup->Object(), "Rows").Child(0));
    host.Wait(0.5);
    const Ref<OneCardInfoPopupUI> card = Screens().GetScreen<OneCardInfoPopupUI>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Object().FindInChildren<CardContentUI>()->Card(), Asset::Load<CardConfig>("Cards.Gated"));
    // The card's popup has to be gone before the next tap, which is meant for the turret popup
    // behind it.
    card->Hide();
    host.Wait(0.5);

    host.Tap(Named(popup->Object(), "Cards"));
    host.Wait(0.5);
    const Ref<CardsInfoPopupUI> catalogue = Screens().GetScreen<CardsInfoPopupUI>();
    ASSERT_TRUE(catalogue);
    std::vector<Ref<const CardConfig>> listed;
    for (const Ref<CardContentUI>& each : catalogue->Object().FindAllInChildren<CardContentUI>())
        listed.push_back(each->Card());
    // Of the gun's two cards only Gated is listed, and neither the other kinds' cards nor Hero,
    // which has no turret, may appear.
    EXPECT_THAT(listed, ElementsAre(Asset::Load<CardConfig>("Cards.Gated")));
}

TEST_F(TurretsPageTest, PopupsOpenedWithoutTheirRecordStayEmptyAndUpgradeNothing) {
    OpenPage();
    const Ref<TurretItemPopupUI> popup = Screens().ShowScreen<TurretItemPopupUI>();
    // These calls go past the button's state, so the handlers themselves must cope with having no
    // turret.
    popup->UpgradeItem();
    popup->OnCardsButtonClicked();
    Screens().ShowScreen<OneCardInfoPopupUI>();
    Screens().ShowScreen<NewTurretPopupUI>();
    host.Wait(0.5);
    EXPECT_FALSE(popup->UpgradeButton()->Interactable());
    EXPECT_FALSE(Screens().GetScreen<CardsInfoPopupUI>());
    // An empty log shows that the upgrade stopped before it reported anything.
    EXPECT_EQ(TakeLog("Turret Upgrade"), std::vector<std::string>{});
}

TEST_F(TurretsPageTest, TheNewKindFliesFromThePopupIntoTheTurretsTabAndFadesThere) {
    OpenPage();
    NewTurretPopupUI::PopUpParameters parameters;
    parameters.turretConfig = Turret(Rockets);
    const Ref<NewTurretPopupUI> popup = Screens().ShowScreen<NewTurretPopupUI>(parameters);
    host.Wait(0.5);
    EXPECT_EQ(TextOf(popup->Object(), "Name"), "Rockets");
    // The reference is kept to follow the icon after it leaves the popup, and it turns false once
    // the icon is destroyed.
    const Ref<SceneObject> icon = Named(popup->Object(), "Icon");
    EXPECT_EQ(icon->Find<Image>()->GetSprite(), Turret(Rockets)->Icon());
    const Vec3 start = icon->GetTransform().Position();
    const Vec3 tab = LobbyScreenUI::Instance()->TurretsPageButton()->Position();

    popup->Hide();
    // Hiding moves the icon at once to the lobby's parent, as it would otherwise be destroyed
    // together with the popup.
    EXPECT_FALSE(icon->IsWithin(popup->Object()));
    EXPECT_EQ(icon->Parent(), LobbyScreenUI::Instance()->Object().Parent());
    host.Wait(0.1);
    // The second call must neither restart the flight nor disturb the icon, which still rests near
    // its start 0.25 seconds after the first.
    popup->Hide();  // As the store hides every screen, also one that is hiding already.
    host.Wait(0.15);
    EXPECT_FALSE(popup) << "the popup has gone";
    EXPECT_THAT(icon->GetTransform().Position(), IsNear(start, 1));

    // This is 0.65 seconds after the first Hide: the icon is higher than both ends of its path and
    // has not begun to fade.
    host.Wait(0.4);
    const Vec3 between = icon->GetTransform().Position();
    EXPECT_GT(between.y, std::max(start.y, tab.y)) << "it rises on its way";
    EXPECT_EQ(icon->Find<CanvasGroup>()->Alpha(), 1);

    // At 1.1 seconds it has arrived at half its size and is fading; by 1.45 it must be gone.
    host.Wait(0.45);
    EXPECT_THAT(icon->GetTransform().Position(), IsNear(tab, 1));
    EXPECT_THAT(icon->GetTransform().LocalScale(), IsNear(Vec3(0.5f)));
    EXPECT_LT(icon->Find<CanvasGroup>()->Alpha(), 1);
    host.Wait(0.35);
    EXPECT_FALSE(icon);
}

}  // namespace

}  // namespace Tests
