/*
 * Drives the lobby's talent track as a player would, with taps, waits and changes of money, and
 * checks object states, label texts, colours and the saved count of bought talents. The fixture's
 * constructor writes small configs and templates, and the child names in them are the strings that
 * the tests look up with Named. Open then starts the game from a JSON save and turns to the page;
 * it has to run before Page, Cells or OpenPopup, which go through the lobby's instance. A
 * parameterised suite on the same fixture checks where the track opens after different numbers of
 * purchases.
 */
#include "Engine/UI/ScrollView.h"
#include "GameAssets/Scripts/Cards/CardContentUI.h"
#include "GameAssets/Scripts/Economy/ECurrencyType.h"
#include "GameAssets/Scripts/Talents/TalentContentUI.h"
#include "GameAssets/Scripts/UI/Pages/HeroPage/HeroPage.h"
#include "GameAssets/Scripts/UI/Pages/InventoryPage/OneCardInfoPopupUI.h"
#include "GameAssets/Scripts/UI/Screens/CardsInfoPopupUI.h"
#include "GameAssets/Scripts/UI/Screens/LobbyScreenUI.h"
#include "GameAssets/Scripts/UI/Screens/TalentPopupUI.h"
#include "GameAssets/Scripts/UI/UIController.h"
#include "Tests/Support/GameTest.h"

namespace Tests {

namespace {

// Twelve places make three full rounds of the four-step zigzag. Their rows add up to 2400 units,
// four times the view, so a middle place can be scrolled to the centre.
constexpr int TrackLength = 12;
// Counted from zero, and never 0 itself: the constructor writes place 0 apart from the loop that
// looks at this constant.
constexpr int CardPlace = 4;

// Colours are compared as text with what Spell returns, so lower case and the two alpha digits
// matter.
constexpr std::string_view White = "#ffffffff";
constexpr std::string_view Red = "#ff0000ff";

/// The lobby's hero page on a track of the test's own: the first talent costs 1500 coins and 2 hero points,
/// the second 200 and 1, every later one 100 and 1, and the fifth opens a card. Its places are rows of 200
/// units in a view of 600.
class HeroPageTest : public GameTest {
protected:
    // Fields such as "scrollView: List" refer to a child by its name, so a renamed child has to be
    // changed in the field, in the child and in the tests that look it up.
    HeroPageTest() {
        Write("Cards", "Hero: {title: Hero card, tier: 1, icon: Sprites/Icons/Gem.svg}");
        Write("Talents", R"(
Damage: {type: Damage, title: Firepower, description: More damage, value: 0.1, icon: Sprites/Icons/Gem.svg}
Card: {type: Card, title: Piercing, description: A new card, card: Cards.Hero, icon: Sprites/Icons/Coin.svg})");
        // Place 0 stands outside the loop because it alone costs two points. Its 1500 coins also
        // let the popup test see a price shortened to thousands.
        std::string nodes = "nodes:\n  - {node: Talents.Damage, price: 1500, points: 2}\n";
        for (int i = 1; i < TrackLength; ++i) {
            // For i = 1 this gives Talents.Damage at 200, for i = 4 Talents.Card at 100, and
            // otherwise Talents.Damage at 100. The Damage places share one talent, so a place is
            // told by its index and not by its title.
            nodes += Format("  - {node: Talents.{0}, price: {1}, points: 1}\n",
                            i == CardPlace ? "Card" : "Damage", i == 1 ? 200 : 100);
        }
        Write("Parameters/TalentsParameters", nodes);

        // List is the fixed window that masks its child, while Content takes its height from its
        // rows. The difference between the two, 2400 - 600 = 1800 units, is the distance the list
        // can scroll.
        Write("Templates/Lobby/HeroPage", R"(
Rect: {}
HeroPage: {pageType: Hero, scrollView: List, nodePrefab: Node, treeLinePrefab: Line, cardsButton: Cards,
           levelText: Level}
children:
  - {name: Level, Rect: {anchor: Top, size: [300, 100]}, Label: {}}
  - {name: Cards, Rect: {anchor: TopRight, size: 120}, Image: {takesPointer: true}, ButtonUI: {}}
  - name: List
    Rect: {anchor: Bottom, size: [1000, 600]}
    Image: {takesPointer: true}
    Mask: {}
    ScrollView: {content: Content}
    children: [{name: Content, Rect: {anchor: Top, size: [fill, fit]}, VerticalLayout: {}}])");
        // Pivot is at once the button, the icon and the point where lines meet, so a tap on it
        // opens the popup and its position tells the side. The state objects are bare because the
        // tests ask only whether they are active.
        Write("Node", R"(
Rect: {size: [fill, 200]}
HorizontalLayout: {padding: [100, 0, 100, 0]}
TalentContentUI: {button: Pivot, icon: Pivot, layout: ., pivot: Pivot, normalState: Normal, specialState: Special,
                  activeBackgrounds: [Active], inactiveBackgrounds: [Inactive], purchasedBackgrounds: [Purchased],
                  alerts: [Dot]}
children:
  - name: Pivot
    Rect: {size: 150}
    Image: {takesPointer: true}
    ButtonUI: {}
    children: [{name: Normal}, {name: Special}, {name: Active}, {name: Inactive}, {name: Purchased}, {name: Dot}])");
        // Without ignoresLayout the vertical layout would give each line a row of its own. The
        // width of 10 is replaced by the distance between two pivots, while the height of 20 has
        // to survive.
        Write("Line", "{Rect: {size: [10, 20]}, LayoutElement: {ignoresLayout: true}, Image: {}}");
        // The three price labels start with "as made", so a test can tell a label that the popup
        // left alone from one that it filled. Title and Close are not among these children and
        // have to come from the Popup template in use.
        Write("Screens/TalentPopupUI", R"(
use: Templates/UI/Popup
TalentPopupUI: {closeButtons: [Close], titleText: Title, icon: Icon, descriptionText: Description, priceText: Price,
                currentPointsText: Held, pointsPriceText: Needed, upgradeButton: Upgrade, activeState: Active,
                inactiveState: Inactive, purchasedState: Purchased, normalObject: Normal, cardObject: Card,
                cardButton: CardButton}
set:
  Body:
    children:
      - {name: Icon, Rect: {size: 100}, Image: {}}
      - {name: Description, Rect: {size: [fill, 60]}, Label: {}}
      - {name: Price, Rect: {size: [fill, 60]}, Label: {text: as made}}
      - {name: Held, Rect: {size: [fill, 60]}, Label: {text: as made}}
      - {name: Needed, Rect: {size: [fill, 60]}, Label: {text: as made}}
      - {name: Upgrade, Rect: {size: [fill, 120]}, Image: {takesPointer: true}, ButtonUI: {}}
      - {name: CardButton, Rect: {size: [fill, 120]}, Image: {takesPointer: true}, ButtonUI: {}}
      - {name: Active}
      - {name: Inactive}
      - {name: Purchased}
      - {name: Normal}
      - {name: Card})");
    }

    // Format fills the numbered holes and leaves the JSON's own braces. Currency 0 is read back as
    // Soft and 2 as HeroPoints: a start with 1600 and 3 stands at 100 and 1 after the first
    // purchase.
    static std::string Progress(int purchased, int coins = 0, int points = 0) {
        return Format(
            R"({"isFirstLevelCompleted":true,"completedLevels":2,"talentsData":{"purchasedTalents":{0}},)"
            R"("currenciesData":{"currencyDatas":[{"Currency":0,"Amount":{1}},{"Currency":2,"Amount":{2}}]}})",
            purchased, coins, points);
    }

    /// Starts in the lobby and turns to the hero page, which lays out its track in its first frame.
    HeroPage& Open(int purchased, int coins = 0, int points = 0) {
        Start(Progress(purchased, coins, points));
        LobbyScreenUI::Instance()->ShowPage(PageType::Hero);
        host.RunFrames(2);
        return Page();
    }

    // Searches again on each call and dereferences the result as it is, so the lobby must be up
    // and the page in it.
    static HeroPage& Page() { return *LobbyScreenUI::Instance()->Object().FindInChildren<HeroPage>(); }

    // Lines carry no TalentContentUI, so they drop out of the search and the index of a cell is
    // its place on the track.
    static std::vector<Ref<TalentContentUI>> Cells() {
        return Page().Object().FindAllInChildren<TalentContentUI>();
    }

    static std::string LevelText() { return Named(Page().Object(), "Level").Find<Label>()->Text(); }

    // Gives the first active state in the order of this list, or "none". Two states on at once
    // would be reported as the first, so a test that cares has to ask for the others as well.
    static std::string StateOf(const TalentContentUI& cell) {
        for (const char* state : {"Active", "Inactive", "Purchased"})
            if (Named(cell.Object(), state).IsActive()) return state;
        return "none";
    }

    static bool ShowsDot(const TalentContentUI& cell) { return Named(cell.Object(), "Dot").IsActive(); }

    // The place counts from zero, and at throws for one past the track. The half second lets the
    // popup come up before it is looked up by its type.
    Ref<TalentPopupUI> OpenPopup(int place) {
        host.Tap(Cells().at(place)->Button()->Object());
        host.Wait(0.5);
        return Global::UIController()->GetScreen<TalentPopupUI>();
    }

    static Label& LabelOf(const TalentPopupUI& popup, std::string_view name) {
        return *Named(popup.Object(), name).Find<Label>();
    }
};

TEST_F(HeroPageTest, TheTrackZigzagsAndItsLinesRunBehindThePlacesFromPivotToPivot) {
    HeroPage& page = Open(0);
    const std::vector<Ref<TalentContentUI>> cells = Cells();
    ASSERT_EQ(cells.size(), std::size_t{TrackLength});
    EXPECT_EQ(page.FirstNode(), cells[0]);

    // Sides are judged from laid-out positions: a pivot within one unit of the content's centre is
    // "middle", and otherwise the sign of the difference decides between left and right.
    const float middle = Named(page.Object(), "Content").Find<Rect>()->WorldArea().Center().x;
    std::vector<std::string> sides;
    for (const Ref<TalentContentUI>& cell : cells) {
        const float x = cell->Pivot()->Position().x;
        sides.push_back(std::abs(x - middle) < 1 ? "middle" : x < middle ? "left" : "right");
    }
    EXPECT_THAT(sides, ElementsAre("middle", "left", "middle", "right", "middle", "left", "middle", "right",
                                   "middle", "left", "middle", "right"));

    // Each line is put first among the places' siblings, so the last pair's line comes first.
    SceneObject& content = Named(page.Object(), "Content");
    // Twelve places and the eleven lines between neighbours make 23 children.
    ASSERT_EQ(content.ChildCount(), std::size_t{2 * TrackLength - 1});
    for (int i = 1; i < TrackLength; ++i) {
        SCOPED_TRACE(Format("the line into place {0}", i));
        // Lines fill children 0 to 10 in reverse order. The line into place 1 is child 12 - 1 - 1
        // = 10, and the line into place 11 is child 0.
        SceneObject& line = content.Child(TrackLength - 1 - i);
        ASSERT_FALSE(line.Find<TalentContentUI>());
        const Vec3 from = cells[i - 1]->Pivot()->Position();
        const Vec3 to = cells[i]->Pivot()->Position();
        // Centre, length and direction together pin the line down: it lies halfway between two
        // pivots, is as long as their distance, and its right axis points from the earlier place
        // to the later one.
        EXPECT_THAT(line.GetTransform().Position(), IsNear((from + to) / 2.0f, 0.01f));
        EXPECT_NEAR(line.Find<Rect>()->Size().x, glm::distance(from, to), 0.01f);
        EXPECT_NEAR(line.Find<Rect>()->Size().y, 20, 0.01f);
        EXPECT_THAT(line.GetTransform().Right(), IsNear(glm::normalize(to - from)));
    }
}

/// A save with so many talents bought, and the level that the page then shows.
struct Bought {
    int purchased;
    // One more than the number bought, up to the length of the track: 5 bought shows "6", and both
    // 12 and 15 show "13".
    std::string level;
};

// GoogleTest finds this through the namespace of Bought when it prints a parameter, so it has to
// stay beside the struct. Without it a failure would show raw bytes.
void PrintTo(const Bought& bought, std::ostream* stream) {
    *stream << bought.purchased << " bought";
}

// Adds the parameter to the fixture in a class of its own, so the plain TEST_F cases of
// HeroPageTest still run once each and need no value.
class HeroPageOpeningTest : public HeroPageTest, public testing::WithParamInterface<Bought> {};

TEST_P(HeroPageOpeningTest, ThePageOpensAtTheNextTalentOrAtTheLastOneWhenAllAreBought) {
    const int purchased = GetParam().purchased;
    Open(purchased);
    EXPECT_EQ(LevelText(), GetParam().level);

    const std::vector<Ref<TalentContentUI>> cells = Cells();
    for (int i = 0; i < TrackLength; ++i) {
        // With 5 bought, places 0 to 4 are Purchased, 5 is Active and 6 to 11 are Inactive. With
        // 12 or 15 no index equals the count, so the whole track is Purchased.
        const char* expected = i < purchased ? "Purchased" : i == purchased ? "Active" : "Inactive";
        EXPECT_EQ(StateOf(*cells[i]), expected) << "place " << i;
    }

    // The view centres the place when it can, and otherwise comes as near as its ends allow.
    const ScrollView& list = *Named(Page().Object(), "List").Find<ScrollView>();
    // A normalized y of 1 is the top of the list and 0 its bottom. The middle of place 0 lies 100
    // units down, less than half the view's 600, so the list stays at its top.
    if (purchased == 0) {
        EXPECT_FLOAT_EQ(list.NormalizedPosition().y, 1);
    }
    if (purchased >= TrackLength) {
        EXPECT_FLOAT_EQ(list.NormalizedPosition().y, 0);
    }
    // The middle of place 5 lies at 5 * 200 + 100 = 1100 units, within the 300 to 2100 that the
    // view can centre. A parameter of 11 would not suit this check, since that middle lies at
    // 2300.
    if (purchased > 0 && purchased < TrackLength) {
        EXPECT_NEAR(cells[purchased]->Pivot()->Position().y, list.GetRect().WorldArea().Center().y, 0.5f);
    }
}

// The save may hold more purchases than the track has places, hence the value of 15. Names come
// from the count, as in Bought5, so two entries must not share one.
INSTANTIATE_TEST_SUITE_P(, HeroPageOpeningTest,
                         testing::Values(Bought{0, "1"}, Bought{5, "6"}, Bought{TrackLength, "13"},
                                         Bought{TrackLength + 3, "13"}),
                         [](const testing::TestParamInfo<Bought>& info) {
                             return Format("Bought{0}", info.param.purchased);
                         });

TEST_F(HeroPageTest, TheDotsOfTheNextTalentShowOnlyWhileBothItsPricesAreCovered) {
    // The coins are exactly enough and one of the two points is missing, so a check of coins alone
    // would light the dot too early.
    Open(0, 1500, 1);
    const Ref<SceneObject> tab =
        CreateFrom("{CanvasGroup: {}, TalentsAlertIndicator: {canvasGroup: .}}",
                   {.parent = LobbyScreenUI::Instance()->HeroPageButton()->Object()});
    // The indicator shows itself through the alpha of its CanvasGroup, so its object stays active
    // while the dot is dark.
    const auto tabShows = [&] { return tab->Find<CanvasGroup>()->Alpha() == 1; };
    const std::vector<Ref<TalentContentUI>> cells = Cells();
    EXPECT_FALSE(ShowsDot(*cells[0]));
    EXPECT_FALSE(tabShows());

    Add(ECurrencyType::HeroPoints, 1);
    EXPECT_TRUE(ShowsDot(*cells[0]));
    // The second talent costs 200 and 1, which 1500 coins and 2 points would cover. It gets no dot
    // because it is not the next one.
    EXPECT_FALSE(ShowsDot(*cells[1]));
    EXPECT_TRUE(tabShows());

    // One coin less leaves 1499 against a price of 1500.
    Spend(ECurrencyType::Soft, 1);
    EXPECT_FALSE(ShowsDot(*cells[0]));
    EXPECT_FALSE(tabShows());

    // A dot that is switched off stops listening, and looks again when it is back.
    tab->SetActive(false);
    Add(ECurrencyType::Soft, 1);
    EXPECT_EQ(tab->Find<CanvasGroup>()->Alpha(), 0);
    tab->SetActive(true);
    EXPECT_TRUE(tabShows());
}

TEST_F(HeroPageTest, ThePopupOfTheNextTalentColoursEachPriceByWhetherItIsCovered) {
    Open(0);
    struct Case {
        int coins;
        int points;
        std::string_view priceColor;
        std::string_view pointsColor;
        bool canBuy;
    };
    // The first case holds exactly the price, which must count as covered. The next two are one
    // coin and one point short, and the last shows that plenty of coins does not make up for
    // missing points.
    for (const Case& each : {Case{1500, 2, White, White, true}, Case{1499, 2, Red, White, false},
                             Case{1500, 1, White, Red, false}, Case{12345, 0, White, Red, false}}) {
        SCOPED_TRACE(Format("{0} coins and {1} points", each.coins, each.points));
        // The game runs on through the loop, so both balances are emptied first; the Adds below
        // then set exact amounts.
        Spend(ECurrencyType::Soft, GetAmount(ECurrencyType::Soft));
        Spend(ECurrencyType::HeroPoints, GetAmount(ECurrencyType::HeroPoints));
        Add(ECurrencyType::Soft, each.coins);
        Add(ECurrencyType::HeroPoints, each.points);

        const Ref<TalentPopupUI> popup = OpenPopup(0);
        ASSERT_TRUE(popup);
        EXPECT_EQ(LabelOf(*popup, "Title").Text(), "Firepower");
        EXPECT_EQ(LabelOf(*popup, "Description").Text(), "More damage");
        // The label holds its markup as text: 1500 becomes 1.5 and a K at 85 percent size.
        EXPECT_EQ(LabelOf(*popup, "Price").Text(), "1.5<size=85%>K</size>");
        EXPECT_EQ(LabelOf(*popup, "Price").GetColor().Spell(), each.priceColor);
        EXPECT_EQ(LabelOf(*popup, "Held").Text(), std::to_string(each.points));
        EXPECT_EQ(LabelOf(*popup, "Held").GetColor().Spell(), each.pointsColor);
        EXPECT_EQ(LabelOf(*popup, "Needed").Text(), "2");
        EXPECT_EQ(popup->UpgradeButton()->Interactable(), each.canBuy);
        EXPECT_TRUE(Named(popup->Object(), "Active").IsActive());
        EXPECT_FALSE(Named(popup->Object(), "Inactive").IsActive() ||
                     Named(popup->Object(), "Purchased").IsActive());
        // The popup has to be gone before the next round, which taps the same place and looks up a
        // popup by type again.
        popup->Hide();
        host.Wait(0.5);
    }
}

TEST_F(HeroPageTest, BuyingTheNextTalentClosesItsPopupAndMovesTheTrackAndTheLevelOnAtOnce) {
    Open(0, 1600, 3);
    const Ref<SceneObject> tab = CreateFrom("{CanvasGroup: {}, TalentsAlertIndicator: {canvasGroup: .}}",
                                            {.parent = Global::UIController()->Object()});
    const Ref<TalentPopupUI> popup = OpenPopup(0);
    host.Tap(popup->UpgradeButton()->Object());

    // No wait stands between the tap and these checks. The popup is still there, already hiding,
    // and the balances, save, level and cells must have moved on by now.
    EXPECT_TRUE(popup->IsHiding());
    EXPECT_EQ(GetAmount(ECurrencyType::Soft), 100);
    EXPECT_EQ(GetAmount(ECurrencyType::HeroPoints), 1);
    EXPECT_EQ(Global::SavesManager().TalentsData().PurchasedTalents(), 1);
    EXPECT_EQ(LevelText(), "2");
    const std::vector<Ref<TalentContentUI>> cells = Cells();
    EXPECT_EQ(StateOf(*cells[0]), "Purchased");
    EXPECT_EQ(StateOf(*cells[1]), "Active");
    EXPECT_FALSE(ShowsDot(*cells[1])) << "the second talent costs 200";
    EXPECT_EQ(tab->Find<CanvasGroup>()->Alpha(), 0);
    EXPECT_TRUE(Named(popup->Object(), "Purchased").IsActive());

    host.Wait(0.5);
    // The Ref turns false when its object is gone, so this shows that the popup was destroyed and
    // not just hidden.
    EXPECT_FALSE(popup);
    EXPECT_EQ(Cells().size(), std::size_t{TrackLength}) << "a purchase changes states, not places";
}

TEST_F(HeroPageTest, APopupOfABoughtOrALaterTalentShowsNoPricesAndBuysNothing) {
    // One talent is bought, so place 1 is next, with place 0 behind it and place 2 ahead. The
    // money covers any price, so a refusal cannot be put down to a lack of it.
    Open(1, 9999, 99);
    for (const auto& [place, state] : {std::pair{0, "Purchased"}, std::pair{2, "Inactive"}}) {
        SCOPED_TRACE(state);
        const Ref<TalentPopupUI> popup = OpenPopup(place);
        EXPECT_TRUE(Named(popup->Object(), state).IsActive());
        EXPECT_FALSE(Named(popup->Object(), "Active").IsActive());
        for (const char* text : {"Price", "Held", "Needed"})
            EXPECT_EQ(LabelOf(*popup, text).Text(), "as made");

        // The button is left as the popup was made, and the track buys only the talent that is next.
        ASSERT_TRUE(popup->UpgradeButton()->Interactable());
        host.Tap(popup->UpgradeButton()->Object());
        EXPECT_EQ(Global::SavesManager().TalentsData().PurchasedTalents(), 1);
        EXPECT_EQ(GetAmount(ECurrencyType::Soft), 9999);
        // A purchase closes the popup, so one that stays open is a further sign that nothing was
        // bought.
        EXPECT_FALSE(popup->IsHiding());
        popup->Hide();
        host.Wait(0.5);
    }
}

TEST_F(HeroPageTest, ACardTalentShowsItsCardWhichItsPopupOpens) {
    Open(0);
    const std::vector<Ref<TalentContentUI>> cells = Cells();
    EXPECT_TRUE(Named(cells[CardPlace]->Object(), "Special").IsActive());
    EXPECT_FALSE(Named(cells[CardPlace]->Object(), "Normal").IsActive());
    EXPECT_TRUE(Named(cells[0]->Object(), "Normal").IsActive());
    EXPECT_FALSE(Named(cells[0]->Object(), "Special").IsActive());

    const Ref<TalentPopupUI> plain = OpenPopup(0);
    EXPECT_TRUE(Named(plain->Object(), "Normal").IsActive());
    EXPECT_FALSE(Named(plain->Object(), "Card").IsActive());
    // The card button exists in the popup of a plain talent too, but must not answer there, since
    // there is no card to open.
    EXPECT_FALSE(Named(plain->Object(), "CardButton").Find<ButtonUI>()->Interactable());
    plain->Hide();
    host.Wait(0.5);

    const Ref<TalentPopupUI> card = OpenPopup(CardPlace);
    EXPECT_FALSE(Named(card->Object(), "Normal").IsActive());
    EXPECT_TRUE(Named(card->Object(), "Card").IsActive());
    EXPECT_EQ(LabelOf(*card, "Title").Text(), "Piercing");
    host.Tap(Named(card->Object(), "CardButton"));
    host.Wait(0.5);
    const Ref<OneCardInfoPopupUI> shown = Global::UIController()->GetScreen<OneCardInfoPopupUI>();
    ASSERT_TRUE(shown);
    // "Piercing" is the talent's title and "Hero card" that of the card it refers to as
    // Cards.Hero, so this proves that the popup was given the card itself.
    EXPECT_EQ(shown->Object().FindInChildren<CardContentUI>()->Card()->Title(), "Hero card");
}

TEST_F(HeroPageTest, TheCardsButtonOpensTheCatalogueOfTheHerosCards) {
    Open(0);
    host.Tap(Named(Page().Object(), "Cards"));
    host.Wait(0.5);
    const Ref<CardsInfoPopupUI> catalogue = Global::UIController()->GetScreen<CardsInfoPopupUI>();
    ASSERT_TRUE(catalogue);
    const auto views = catalogue->Object().FindAllInChildren<CardContentUI>();
    // An empty catalogue would pass the loop below without a single check.
    ASSERT_THAT(views, testing::Not(IsEmpty()));
    // A card counts as the hero's when it names no turret.
    for (const Ref<CardContentUI>& view : views)
        EXPECT_FALSE(view->Card()->Turret()) << view->Card()->Title();
}

}  // namespace

}  // namespace Tests
