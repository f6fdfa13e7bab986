/*
 * Runs the store's special-pack page inside a minimal lobby, tapping its buttons as a player would
 * and reading back rows, tabs, dots and balances. The constructor writes the offers and the
 * markup, OpenLobby starts the game on them, and the helpers then look up the live objects afresh
 * on each call. Look and LitDots turn the visible state into short texts and lists, so one
 * comparison covers many widgets. Purchases end in a rewards popup, which TakeRewardsPopup reads
 * and closes before the test goes on.
 */
#include "Engine/UI/CanvasGroup.h"
#include "GameAssets/Scripts/Ads/RewardedButton.h"
#include "GameAssets/Scripts/Rewards/RewardContents/CurrencyRewardContentUI.h"
#include "GameAssets/Scripts/UI/Pages/StorePage/SpecialPackPage.h"
#include "GameAssets/Scripts/UI/Screens/LobbyScreenUI.h"
#include "GameAssets/Scripts/UI/Screens/RewardsPopupUI.h"
#include "GameAssets/Scripts/UI/UIController.h"
#include "Tests/Support/TimedFeaturesTest.h"

namespace Tests {

namespace {

using testing::MatchesRegex;

/// A lobby of nothing but the special pack, with tabs and rows of the test's own, and the dot of the store's
/// special-pack tab. Every offer pays coins, so that what was granted shows in the coin count:
/// - daily: Crate, free once, with a price that must not be charged; Bundle, twice for 30 gems, 25% off;
/// Clip,
///   three videos;
/// - weekly: Weekly, free once;
/// - monthly: Vault, once for 5 gems; Gone, free with a limit of 0, so sold out from the start.
class SpecialPackViewTest : public TimedFeaturesTest {
protected:
    // Everything is written before OpenLobby calls Start, since the offers and screens are read
    // from these texts.
    SpecialPackViewTest() {
        Write("Parameters/SpecialPackParameters", R"(
DailyPack:
  DaysUpdatePeriod: 1
  SpecialPackItems:
    - {ID: 0, Title: Crate, Reward: {Currency: Soft, Amount: 50}, LimitPerPeriod: 1, PayType: Free, Price: 99}
    - {ID: 1, Title: Bundle, Reward: {Currency: Soft, Amount: 10}, LimitPerPeriod: 2, PayType: Hard, Price: 30,
       DiscountInPercent: 25}
    - {ID: 2, Title: Clip, Reward: {Currency: Soft, Amount: 5}, LimitPerPeriod: 3, PayType: Ads,
       Placement: ad_rewarded_special_pack_daily}
WeeklyPack:
  SetType: Weekly
  DaysUpdatePeriod: 7
  SpecialPackItems: [{ID: 0, Title: Weekly, Reward: {Currency: Soft, Amount: 70}, LimitPerPeriod: 1, PayType: Free}]
MonthlyPack:
  SetType: Monthly
  DaysUpdatePeriod: 30
  SpecialPackItems:
    - {ID: 0, Title: Vault, Reward: {Currency: Soft, Amount: 1}, LimitPerPeriod: 1, PayType: Hard, Price: 5}
    - {ID: 1, Title: Gone, Reward: {Currency: Soft, Amount: 1}, LimitPerPeriod: 0, PayType: Free})");
        // Ties coin rewards to the Cell markup, whose Amount label is what TakeRewardsPopup and
        // the reward card check read.
        Write("Configs/RewardContents",
              "rewardsPairs: [{rewardType: Currency, currency: Soft, rewardContentUI: Cell}]");
        Write("Cell",
              "{CurrencyRewardContentUI: {valueText: Amount}, children: [{name: Amount, Label: {}}]}");
        // Shared by the three period tabs. On and Off are the two faces that ChosenTab compares;
        // the markup starts with Off showing, and the Daily tab overrides that.
        Write("Tab", R"(
Image: {takesPointer: true}
ButtonUI: {}
ModeButton: {button: ., activeState: On, inactiveState: Off}
AlertDotUI: {alertPoint: Dot}
children: [{name: On, active: false}, {name: Off}, {name: Dot, active: false}])");
        // One row template serves all three ways to pay. Buy, Free and Video occupy the same place
        // at the right, so the row must show one of them at a time. The Video button names no
        // placement here, because it has to come from the offer.
        Write("Offer", R"(
Rect: {size: [fill, 200]}
SpecialPackItemUI: {titleText: Title, limitText: Limit, buyButtonPriceText: Buy/Price, discountText: Ribbon/Text,
                    buyButton: Buy, rewardedButton: Video, freeButton: Free, rewardContentCardPlacement: Reward,
                    discountPanel: Ribbon, freeButtonAlert: Free}
children:
  - {name: Title, Rect: {anchor: TopLeft, size: [400, 60]}, Label: {}}
  - {name: Limit, Rect: {anchor: BottomLeft, size: [400, 60]}, Label: {}}
  - {name: Reward, Rect: {size: 100}}
  - {name: Ribbon, Rect: {anchor: Top, size: 10}, children: [{name: Text, Label: {}}]}
  - name: Buy
    Rect: {anchor: Right, size: [300, 150]}
    Image: {takesPointer: true}
    ButtonUI: {}
    children: [{name: Price, Label: {sprites: [Sprites/Icons/Gem.svg]}}]
  - name: Free
    Rect: {anchor: Right, size: [300, 150]}
    Image: {takesPointer: true}
    ButtonUI: {}
    AlertDotUI: {alertPoint: Dot}
    children: [{name: Dot, active: false}]
  - name: Video
    Rect: {anchor: Right, size: [300, 150]}
    Image: {takesPointer: true}
    RewardedButton: {loadingStateObject: Loading, readyStateObject: Ready}
    children: [{name: Loading}, {name: Ready}])");
        // The names and nesting matter: the helpers use paths such as Tabs/Daily/Dot. The dot for
        // the whole store sits on StoreTab, outside the page, so it exists independently of the
        // page's rows.
        Write("Screens/LobbyScreenUI", R"(
use: Templates/UI/Screen
LobbyScreenUI: {pageButtons: [], settingsButton: Settings}
children:
  - {name: Settings, Rect: {anchor: TopRight, size: 100}, Image: {takesPointer: true}, ButtonUI: {}}
  - name: Store
    Rect: {margins: [0, 120, 0, 120]}
    children:
      - name: Pack
        SpecialPackPage: {dailyPackButton: Daily, weeklyPackButton: Weekly, monthlyPackButton: Monthly,
                          content: List/Content, scrollRect: List, specialPackItemUI: Offer,
                          timeLeftHeaderText: Header}
        children:
          - name: Tabs
            Rect: {anchor: Top, size: [fill, 120]}
            HorizontalLayout: {}
            children:
              - {name: Daily, use: Tab, SpecialPackPeriodButton_StorePage: {setType: Daily, alert: .},
                 set: {On: {active: true}, Off: {active: false}}}
              - {name: Weekly, use: Tab, SpecialPackPeriodButton_StorePage: {setType: Weekly, alert: .}}
              - {name: Monthly, use: Tab, SpecialPackPeriodButton_StorePage: {setType: Monthly, alert: .}}
          - {name: Header, Rect: {anchor: Top, size: [fill, 60], margins: [0, 130, 0, 0]}, Label: {}}
          - name: List
            use: Templates/UI/ScrollList
            Rect: {margins: [0, 200, 0, 0]}
            set: {Content: {VerticalLayout: {spacing: 20}}}
  - {name: StoreTab, Rect: {anchor: BottomLeft, size: 100}, CanvasGroup: {}, SpecialPackButtonAlertIndicator: {canvasGroup: .}})");
    }

    /// Opens the lobby of a premium player, whose videos pay at once, holding that many gems.
    void OpenLobby(int gems) {
        // Currency 1 is the gems: a lobby opened with 500 later reads 500 of ECurrencyType::Hard.
        // Coins are left out of the save and start at 0, so the tests can compare coin totals
        // directly.
        Start(Format(
            R"({"isFirstLevelCompleted":true,"completedLevels":1,"isPremium":true,"currenciesData":{"currencyDatas":[{"Currency":1,"Amount":{0}}]}})",
            gems));
        // Existing is not enough: the screen has to be fully shown before taps are sent to it.
        RunUntil([] {
            return Screens().GetScreen<LobbyScreenUI>() && Screens().GetScreen<LobbyScreenUI>()->IsShown();
        });
    }

    static UIController& Screens() { return *Global::UIController(); }
    static SceneObject& Lobby() { return Screens().GetScreen<LobbyScreenUI>()->Object(); }
    // The search includes inactive objects, so the page can be found even if it or a parent is
    // switched off.
    static SpecialPackPage& Page() {
        return *Lobby().FindInChildren<SpecialPackPage>(Search::IncludeInactive);
    }

    static std::string TextOf(SceneObject& root, std::string_view path) {
        return Named(root, path).Find<Label>()->Text();
    }

    // Titles in row order, for the set whose tab is chosen.
    static std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        for (const Ref<SpecialPackItemUI>& row : Page().SpecialPackItems())
            titles.push_back(TextOf(row->Object(), "Title"));
        return titles;
    }

    // Searches the rows of the chosen tab, so an offer from another set needs TapTab first.
    // Throwing makes a missing row fail the test with its title, as there is no object to return.
    static SceneObject& Row(std::string_view title) {
        for (const Ref<SpecialPackItemUI>& row : Page().SpecialPackItems()) {
            if (TextOf(row->Object(), "Title") == title) return row->Object();
        }
        throw std::runtime_error(Format("no row {0}", title));
    }

    /// What a row shows, in a line: its title, its limit, the one button shown, for the buy button whether it
    /// is interactable and its text, red when the price is not covered, the free offer's dot, the ribbon.
    static std::string Look(std::string_view title) {
        SceneObject& row = Row(title);
        std::string look = Format("{0}, {1}", TextOf(row, "Title"), TextOf(row, "Limit"));
        // A button that is hidden leaves no trace in the text, so two shown together would both
        // appear and fail the comparison. Sold-out offers of any pay type show up under Buy.
        for (const char* button : {"Buy", "Free", "Video"}) {
            if (!Named(row, button).IsActive()) continue;
            look += Format(", {0}", button);
            // The price and interactable state are added for Buy alone. A row with too few gems
            // reads "Bundle, Limit: 1/2, Buy off '<sprite=0> 30' red, 25% off".
            if (std::string_view(button) != "Buy") continue;
            const Label& price = *Named(row, "Buy/Price").Find<Label>();
            look += Format(" {0} '{1}'", Named(row, "Buy").Find<ButtonUI>()->Interactable() ? "on" : "off",
                           price.Text());
            if (price.GetColor() == Color{1, 0, 0, 1}) look += " red";
        }
        if (Named(row, "Free/Dot").IsActive()) look += ", dot";
        if (Named(row, "Ribbon").IsActive()) look += Format(", {0}", TextOf(row, "Ribbon/Text"));
        return look;
    }

    /// The period tabs whose dots are lit, and whether the store's special-pack dot is.
    static std::vector<std::string> LitDots() {
        std::vector<std::string> lit;
        for (const char* tab : {"Daily", "Weekly", "Monthly"}) {
            if (Named(Lobby(), Format("Tabs/{0}/Dot", tab)).IsActive()) lit.emplace_back(tab);
        }
        // This dot is shown through its group's alpha and not by activating an object, so full
        // opacity counts as lit.
        if (Named(Lobby(), "StoreTab").Find<CanvasGroup>()->Alpha() == 1) lit.emplace_back("Store");
        return lit;
    }

    // Names are joined, so two chosen tabs would give "DailyWeekly" and none an empty string, and
    // neither matches a single tab. The check inside also requires exactly one of On and Off to be
    // active per tab.
    static std::string ChosenTab() {
        std::string chosen;
        for (const char* tab : {"Daily", "Weekly", "Monthly"}) {
            const bool on = Named(Lobby(), Format("Tabs/{0}/On", tab)).IsActive();
            EXPECT_NE(on, Named(Lobby(), Format("Tabs/{0}/Off", tab)).IsActive()) << tab;
            if (on) chosen += tab;
        }
        return chosen;
    }

    /// The amounts that the rewards popup shows, after which it is closed.
    std::vector<std::string> TakeRewardsPopup() {
        // Leaves time for the popup to open and, after Hide, for it to close, so that later taps
        // reach the lobby beneath it.
        host.Wait(0.5);
        const Ref<RewardsPopupUI> rewards = Screens().GetScreen<RewardsPopupUI>();
        // Returned as text, so a missing popup shows up in the failed comparison and is not
        // dereferenced.
        if (!rewards) return {"no rewards popup"};
        std::vector<std::string> shown;
        for (const Ref<CurrencyRewardContentUI>& cell :
             rewards->Object().FindAllInChildren<CurrencyRewardContentUI>())
            shown.push_back(TextOf(cell->Object(), "Amount"));
        rewards->Hide();
        host.Wait(0.5);
        return shown;
    }

    // The row is looked up by its title at the time of the tap, so no reference is kept across a
    // change of tabs.
    void Tap(std::string_view title, std::string_view button) { host.Tap(Named(Row(title), button)); }
    void TapTab(std::string_view tab) { host.Tap(Named(Lobby(), Format("Tabs/{0}", tab))); }
};

TEST_F(SpecialPackViewTest, AFreeOfferChargesNothingAndSellsOutWithItsDots) {
    OpenLobby(500);
    EXPECT_EQ(Look("Crate"), "Crate, Limit: 1/1, Free, dot");
    // Weekly is lit for its own free offer. Monthly is not: Vault costs gems, and Gone is free but
    // has a limit of 0.
    EXPECT_THAT(LitDots(), ElementsAre("Daily", "Weekly", "Store"));
    // Drops what opening the lobby logged, so the UpdateAlert check below sees the purchase alone.
    TakeLog();

    Tap("Crate", "Free");
    EXPECT_THAT(TakeRewardsPopup(), ElementsAre("50"));
    EXPECT_EQ(GetAmount(ECurrencyType::Soft), 50);
    // The price of 99 in the offer is not taken, because its pay type is Free.
    EXPECT_EQ(GetAmount(ECurrencyType::Hard), 500);
    EXPECT_EQ(Look("Crate"), "Crate, Limit: 0/1, Buy off 'Sold Out'");
    // Daily has no free offer left, but the store's dot stays lit as long as Weekly has one.
    EXPECT_THAT(LitDots(), ElementsAre("Weekly", "Store"));
    EXPECT_THAT(TakeLog("UpdateAlert"), testing::Contains(" UpdateAlert(Daily)"));

    // A tap on the sold-out button takes nothing more.
    Tap("Crate", "Buy");
    EXPECT_FALSE(Screens().GetScreen<RewardsPopupUI>());
    EXPECT_EQ(GetAmount(ECurrencyType::Soft), 50);

    // The weekly row exists only after its tab is chosen.
    TapTab("Weekly");
    Tap("Weekly", "Free");
    EXPECT_THAT(TakeRewardsPopup(), ElementsAre("70"));
    // The last free offer is gone, and with it both the Weekly dot and the store's.
    EXPECT_THAT(LitDots(), IsEmpty());
}

TEST_F(SpecialPackViewTest, AHardOfferIsForSaleOnlyWhileTheGemsCoverItsPrice) {
    // Exactly one purchase's worth of gems.
    OpenLobby(30);
    EXPECT_EQ(Look("Bundle"), "Bundle, Limit: 2/2, Buy on '<sprite=0> 30', 25% off");

    Tap("Bundle", "Buy");
    EXPECT_THAT(TakeRewardsPopup(), ElementsAre("10"));
    // The full 30 is charged: the 25% appears on the ribbon and is not taken off the price again.
    EXPECT_EQ(GetAmount(ECurrencyType::Hard), 0);
    EXPECT_EQ(GetAmount(ECurrencyType::Soft), 10);
    // One purchase is left, but with 0 gems the price turns red and the button is disabled.
    EXPECT_EQ(Look("Bundle"), "Bundle, Limit: 1/2, Buy off '<sprite=0> 30' red, 25% off");

    Tap("Bundle", "Buy");
    EXPECT_FALSE(Screens().GetScreen<RewardsPopupUI>());
    EXPECT_EQ(GetAmount(ECurrencyType::Soft), 10);

    // Gems from anywhere put it back on sale.
    Add(ECurrencyType::Hard, 29);
    EXPECT_EQ(Look("Bundle"), "Bundle, Limit: 1/2, Buy off '<sprite=0> 30' red, 25% off");
    Add(ECurrencyType::Hard, 1);
    EXPECT_EQ(Look("Bundle"), "Bundle, Limit: 1/2, Buy on '<sprite=0> 30', 25% off");
    Tap("Bundle", "Buy");
    EXPECT_THAT(TakeRewardsPopup(), ElementsAre("10"));
    // Once sold out, the text replaces the price and is not red, even though the balance is 0
    // again. The ribbon stays.
    EXPECT_EQ(Look("Bundle"), "Bundle, Limit: 0/2, Buy off 'Sold Out', 25% off");
    EXPECT_EQ(GetAmount(ECurrencyType::Hard), 0);
}

TEST_F(SpecialPackViewTest, AVideoOfferPlaysAtItsOwnPlacementUpToItsLimit) {
    OpenLobby(0);
    EXPECT_EQ(Look("Clip"), "Clip, Limit: 3/3, Video");
    // The Offer markup sets no placement, so this value must have come from the offer's own
    // parameters.
    EXPECT_EQ(Named(Row("Clip"), "Video").Find<RewardedButton>()->GetPlacement(),
              EAdPlacement::ad_rewarded_special_pack_daily);

    // Premium videos pay at once, so each tap leads straight to a popup of 5 coins: three make 15
    // and use up the limit.
    for (int i = 0; i < 3; ++i) {
        Tap("Clip", "Video");
        EXPECT_THAT(TakeRewardsPopup(), ElementsAre("5"));
    }
    EXPECT_EQ(GetAmount(ECurrencyType::Soft), 15);
    EXPECT_EQ(Look("Clip"), "Clip, Limit: 0/3, Buy off 'Sold Out'");
    // Set up four times, the row still shows one reward card.
    EXPECT_EQ(Named(Row("Clip"), "Reward").FindAllInChildren<CurrencyRewardContentUI>().size(), 1u);
    EXPECT_EQ(TextOf(Named(Row("Clip"), "Reward"), "Amount"), "5");
}

TEST_F(SpecialPackViewTest, AtTheEndOfThePeriodTheOpenRowsComeBackAndTheHeaderCountsTheNextOne) {
    OpenLobby(0);
    // Uses up the daily free offer, so its return at the end of the period can be seen.
    Tap("Crate", "Free");
    TakeRewardsPopup();
    // The day has just begun, and the pattern allows for up to ten seconds spent opening the lobby
    // and tapping.
    EXPECT_THAT(TextOf(Lobby(), "Header"), MatchesRegex("Ends in: <color=yellow>23h 59m 5[0-9]s</color>"));

    // Leaves less than a minute of the day, still inside the period, so the offer must remain sold
    // out.
    Pass(23 * Hour + 59 * Minute);
    EXPECT_THAT(TextOf(Lobby(), "Header"), MatchesRegex("Ends in: <color=yellow>0h 0m [0-9]+s</color>"));
    EXPECT_EQ(Look("Crate"), "Crate, Limit: 0/1, Buy off 'Sold Out'");
    TakeLog();

    // Completes 24 hours and crosses into the next period. The exact list shows that the rows were
    // refreshed once, with no tap or reopening.
    Pass(Minute);
    EXPECT_THAT(TakeLog("RefreshAllSpawnedUIItems"), ElementsAre("RefreshAllSpawnedUIItems"));
    EXPECT_EQ(Look("Crate"), "Crate, Limit: 1/1, Free, dot");
    EXPECT_THAT(LitDots(), ElementsAre("Daily", "Weekly", "Store"));
    // The header has moved on to the end of the new day and did not stop at zero.
    EXPECT_THAT(TextOf(Lobby(), "Header"), MatchesRegex("Ends in: <color=yellow>23h 59m 5[0-9]s</color>"));
}

TEST_F(SpecialPackViewTest, TabsSwitchTheSetAndTheStoreAlwaysReopensOnDaily) {
    OpenLobby(0);
    EXPECT_THAT(Titles(), ElementsAre("Crate", "Bundle", "Clip"));
    EXPECT_EQ(ChosenTab(), "Daily");

    TapTab("Weekly");
    EXPECT_THAT(Titles(), ElementsAre("Weekly"));
    EXPECT_EQ(ChosenTab(), "Weekly");
    // Seven days less a few seconds. From a day upwards the header drops the seconds.
    EXPECT_THAT(TextOf(Lobby(), "Header"), MatchesRegex("Ends in: <color=yellow>6d 23h 59m</color>"));

    TapTab("Monthly");
    EXPECT_THAT(Titles(), ElementsAre("Vault", "Gone"));
    EXPECT_EQ(ChosenTab(), "Monthly");
    // Thirty days less a few seconds is 29 days and 23 hours: four weeks, one day and 23 hours,
    // with the minutes left out.
    EXPECT_THAT(TextOf(Lobby(), "Header"), MatchesRegex("Ends in: <color=yellow>4w 1d 23h</color>"));
    EXPECT_EQ(Look("Vault"), "Vault, Limit: 1/1, Buy off '<sprite=0> 5' red");
    // A limit of 0 counts as sold out from the start, although the offer is free, so neither the
    // Free button nor its dot appears.
    EXPECT_EQ(Look("Gone"), "Gone, Limit: 0/0, Buy off 'Sold Out'");

    // The chosen tab again keeps its rows.
    const std::vector<Ref<SpecialPackItemUI>> rows = Page().SpecialPackItems();
    TapTab("Monthly");
    // Compares references, not titles, so rebuilding the list with equal rows would fail.
    EXPECT_EQ(Page().SpecialPackItems(), rows);

    // Switching the store off and on stands for leaving and reopening it, with a frame after each
    // step to let it take effect. The choice of Monthly must be forgotten.
    Named(Lobby(), "Store").SetActive(false);
    host.RunFrames();
    Named(Lobby(), "Store").SetActive(true);
    host.RunFrames();
    EXPECT_THAT(Titles(), ElementsAre("Crate", "Bundle", "Clip"));
    EXPECT_EQ(ChosenTab(), "Daily");
    EXPECT_EQ(Look("Crate"), "Crate, Limit: 1/1, Free, dot");
}

}  // namespace

}  // namespace Tests
