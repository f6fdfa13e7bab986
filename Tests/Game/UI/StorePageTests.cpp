/*
 * Tests the store page from the lobby down: its tabs and scrolling, the ways other screens lead
 * into it, its packs, and the dots that announce something free. The fixture writes a small set of
 * assets, starts the game on a JSON save and finds parts by path, so a test is a save, some taps
 * and a look at the result. A second fixture builds on it with saves that hold a single free
 * thing. Balances, popup and page share the state of one running game, so the steps within a test
 * depend on their order.
 */
#include "Engine/UI/ScrollView.h"
#include "GameAssets/Scripts/Ads/RewardedButton.h"
#include "GameAssets/Scripts/ChipSystem/ChipsManager.h"
#include "GameAssets/Scripts/Common/Extensions.h"
#include "GameAssets/Scripts/Economy/ECurrencyType.h"
#include "GameAssets/Scripts/Rewards/RewardContents/CurrencyRewardContentUI.h"
#include "GameAssets/Scripts/Rewards/RewardContents/InventoryBlueprintRewardContentUI.h"
#include "GameAssets/Scripts/Rewards/RewardContents/TurretBlueprintRewardContentUI.h"
#include "GameAssets/Scripts/Services/IAP/IAPButton.h"
#include "GameAssets/Scripts/UI/Pages/StorePage/StorePage.h"
#include "GameAssets/Scripts/UI/Screens/BuyEnergyPopup.h"
#include "GameAssets/Scripts/UI/Screens/LoadingScreenUI.h"
#include "GameAssets/Scripts/UI/Screens/LobbyScreenUI.h"
#include "GameAssets/Scripts/UI/Screens/RewardsPopupUI.h"
#include "GameAssets/Scripts/UI/UIController.h"
#include "Tests/Support/TimedFeaturesTest.h"

namespace Tests {

namespace {

using testing::UnorderedElementsAreArray;

/// Everything that lights the store's dots taken or used up: today's two gifts of coins, the chests' free
/// openings a minute ago. The special pack of the timed features has a free offer; the tests sell it out.
std::string NothingForFree(std::int64_t now, int gems = 0) {
    // The placeholders are today's date for both gifts of coins, a time 60 seconds back for both
    // chests, and the gems, which the save keeps as currency 1. With gems at 1000 the last entry
    // reads Currency 1, Amount 1000. The save also sets isPremium, so the no-ads offer is hidden
    // on it.
    return Format(R"({"isFirstLevelCompleted":true,"completedLevels":2,"isPremium":true,
                      "adCoinsReceiveDay":{0},"freeCoinsReceiveDay":{0},"storeChestsSetUpAlready":true,
                      "storeChestsData":{"WarriorChest":{"LastRewardedChestTime":{1}},
                                         "GloryChest":{"LastRewardedChestTime":{1}}},
                      "currenciesData":{"currencyDatas":[{"Currency":1,"Amount":{2}}]}})",
                  TimeManager::CurrentDate(), now - 60, gems);
}

/// A lobby of nothing but a battle page and a store page of the test's own: two tabs over the arsenal shop
/// and a bare special subpage. The shop scrolls over a tall stand-in for the chests, the coin packs (400 for
/// a video, 200 free, 900 for 50 gems), the gem pack, the material packs (2 gear blueprints for 40 gems, 5
/// turret blueprints for 30, 3 hero points for 60) and the no-ads offer. The lobby wears the store-tab dot.
class StorePageTest : public TimedFeaturesTest {
protected:
    // Runs before the body of each test, so the game that OpenStore starts finds these assets.
    // Small templates such as Button, Pack and Price are reused by the larger ones through their
    // names.
    StorePageTest() {
        Write("Button", "{Rect: {size: [fill, 100]}, Image: {takesPointer: true}, ButtonUI: {}}");
        Write("Dot", "{CanvasGroup: {}}");
        // Off is visible and On hidden by default; the Arsenal tab turns this round where it is
        // used, because its subpage is the one open at the start.
        Write("Tab", R"(
use: Button
ModeButton: {button: ., activeState: On, inactiveState: Off}
children: [{name: On, active: false}, {name: Off}])");
        // Holds every label a pack may need, and each pack binds its own choice: the free pack
        // uses Limit, the packs for gems use Buy/Price, and the video pack puts a Watch button
        // beside them.
        Write("Pack", R"(
Rect: {size: [fill, 300]}
children:
  - {name: Amount, Rect: {size: [fill, 50]}, Label: {}}
  - {name: Limit, Rect: {size: [fill, 50]}, Label: {}}
  - {name: Buy, use: Button, Rect: {anchor: Bottom}, children: [{name: Price, Label: {}}]})");
        // A purchase of Gems is worth 500 with 50 extra. The distinct numbers let a test tell the
        // sum, 550, from the rewards alone.
        Write("Configs/IAP", R"(
Gems: {id: 3, productId: test.gems, rewards: [{Currency: Hard, Amount: 500}], extraRewards: [{Currency: Hard, Amount: 50}]}
NoAds: {id: 4, productId: test.noads, rewardType: NoAds})");
        Write("DataBanks/IAPBank", "items: [Configs/IAP.Gems, Configs/IAP.NoAds]");
        // Shows either Price or Loading, depending on whether the shop has told the price. In
        // these tests it does not, so Loading stays.
        Write("Price", R"(
use: Button
IAPButton: {button: ., priceText: Price, loadingStateObject: Loading}
children: [{name: Price, Label: {}}, {name: Loading}])");
        // The subpages leave a margin of 100 at the top for the tabs of the same height. In
        // Content the chests take 1600 units, then come the coin packs, the gem packs, the
        // materials and the no-ads offer. The scrolling tests rely on that order and on the height
        // of the chests, and the pack tests on the rewards and prices given here, so a change to
        // either has to be made in the tests too.
        Write("Templates/Lobby/Store", R"(
Rect: {}
StorePage: {pageType: Store, scrollRect: Arsenal/List, HardIaps: GemPacks, SoftIaps: CoinPacks,
            subpages: [Arsenal, Special], arsenalShopButton: Tabs/Arsenal, specialPackButton: Tabs/Special,
            openWarriorChestButton: Chests/Open}
children:
  - name: Tabs
    Rect: {anchor: Top, size: [fill, 100]}
    HorizontalLayout: {}
    children:
      - name: Arsenal
        use: Tab
        set: {On: {active: true}, Off: {active: false}}
        children: [{name: Dot, use: Dot, ArsenalShopButtonAlertIndicator_StorePage: {canvasGroup: .}}]
      - {name: Special, use: Tab}
  - {name: Special, active: false, Rect: {margins: [0, 100, 0, 0]}}
  - name: Arsenal
    Rect: {margins: [0, 100, 0, 0]}
    ArsenalShopPage: {scrollRect: List}
    children:
      - name: List
        Image: {color: clear, takesPointer: true}
        Mask: {}
        ScrollView: {content: Content}
        children:
          - name: Content
            Rect: {anchor: Top, size: [fill, fit]}
            VerticalLayout: {}
            children:
              - {name: Chests, Rect: {size: [fill, 1600]}, children: [{name: Open, use: Button}]}
              - name: CoinPacks
                Rect: {size: [fill, fit]}
                VerticalLayout: {}
                children:
                  - name: Video
                    use: Pack
                    GoldPackContentUI: {type: Ads, reward: 400, valueText: Amount, rewardedButton: Watch,
                                        dailyLimitText: Limit, dailyLimitTextFormat: "Today: {0}/1"}
                    children:
                      - name: Watch
                        Rect: {anchor: Top, size: [fill, 100]}
                        Image: {takesPointer: true}
                        RewardedButton: {placement: ad_rewarded_free_coins, loadingStateObject: Loading,
                                         readyStateObject: Ready}
                        children: [{name: Loading}, {name: Ready}]
                  - name: Free
                    use: Pack
                    GoldPackContentUI: {type: Free, reward: 200, valueText: Amount, purchaseButton: Buy,
                                        dailyLimitText: Limit, dailyLimitTextFormat: "Today: {0}/1"}
                  - name: ForGems
                    use: Pack
                    GoldPackContentUI: {type: Hard, reward: 900, price: 50, valueText: Amount, purchaseButton: Buy,
                                        priceText: Buy/Price}
              - {name: GemPacks, Rect: {size: [fill, 900]}, DiamondsPackContentUI: {button: Price},
                 children: [{name: Price, use: Price, IAPButton: {iap: Gems}}]}
              - name: Materials
                Rect: {size: [fill, fit]}
                VerticalLayout: {}
                children:
                  - {name: Gear, use: Pack, MaterialsPackContentUI: {type: Inventory, reward: 2, price: 40,
                                                                     valueText: Amount, purchaseButton: Buy, priceText: Buy/Price}}
                  - {name: Turret, use: Pack, MaterialsPackContentUI: {type: Turret, reward: 5, price: 30,
                                                                       valueText: Amount, purchaseButton: Buy, priceText: Buy/Price}}
                  - {name: Hero, use: Pack, MaterialsPackContentUI: {type: Hero, reward: 3, price: 60,
                                                                     valueText: Amount, purchaseButton: Buy, priceText: Buy/Price}}
              - {name: NoAds, use: Price, NoAdsOfferContentUI: {purchaseButton: .}, IAPButton: {iap: NoAds}})");
        // Only slots 2 and 4 hold a page. The Coins counter carries a shop button for the soft
        // currency, and StoreDot lies outside the store page, so it can be watched from the lobby.
        // The Store page starts inactive and is opened by the tests.
        Write("Screens/LobbyScreenUI", R"(
use: Templates/UI/Screen
LobbyScreenUI: {pages: [~, ~, Pages/Battle, ~, Pages/Store], pageButtons: [], settingsButton: Settings,
                pageToOpenOnStart: Battle}
children:
  - {name: Settings, use: Button, Rect: {anchor: TopRight, size: 100}}
  - {name: StoreDot, use: Dot, StoreAlertIndicator: {canvasGroup: .}}
  - name: Coins
    Rect: {anchor: TopLeft, size: 100}
    CurrencyIndicator: {currencyType: Soft, icon: ., currencyText: Amount, shopButton: Shop}
    Image: {}
    children: [{name: Amount, Label: {}}, {name: Shop, use: Button, Rect: {size: 100}}]
  - name: Pages
    Rect: {margins: [0, 200, 0, 200]}
    children:
      - {name: Battle, Rect: {}, PageUI: {pageType: Battle}}
      - {name: Store, use: Templates/Lobby/Store, active: false})");

        // The child named Amount is what ties the three kinds of cells to RewardsShown, which
        // looks it up by that name.
        Write("Cell",
              "{CurrencyRewardContentUI: {valueText: Amount}, children: [{name: Amount, Label: {}}]}");
        Write("TurretCell", R"(
TurretBlueprintRewardContentUI: {valueText: Amount, slotIcon: Icon}
children: [{name: Amount, Label: {}}, {name: Icon, Image: {}}])");
        Write("GearCell", R"(
InventoryBlueprintRewardContentUI: {valueText: Amount, slotIcon: Icon}
children: [{name: Amount, Label: {}}, {name: Icon, Image: {}}])");
        // Chooses the cell by reward type, and for currencies by the currency as well. The packs
        // of this page need no more than these five pairs.
        Write("Configs/RewardContents", R"(
rewardsPairs:
  - {rewardType: Currency, currency: Soft, rewardContentUI: Cell}
  - {rewardType: Currency, currency: Hard, rewardContentUI: Cell}
  - {rewardType: Currency, currency: HeroPoints, rewardContentUI: Cell}
  - {rewardType: TurretBlueprint, rewardContentUI: TurretCell}
  - {rewardType: InventoryBlueprint, rewardContentUI: GearCell})");
        Write("Screens/RewardsPopupUI", R"(
use: Templates/UI/Popup
RewardsPopupUI: {closeButtons: [Close], closeButton: Close, scrollRect: List}
set: {Body: {children: [{name: List, use: Templates/UI/ScrollList, Rect: {size: [fill, 200]},
                         set: {Content: {HorizontalLayout: {}}}}]}})");
    }

    /// The lobby on that save, with the store page shown.
    void OpenStore(std::string_view progress) {
        Start(progress);
        // Start alone does not mean that the lobby is up. Frames are run until it exists and is
        // shown, and the first half of the condition keeps the second from using an empty
        // reference.
        RunUntil([] { return Lobby() && Lobby()->IsShown(); });
        Lobby()->ShowPage(PageType::Store);
        host.RunFrames();
    }

    static Ref<LobbyScreenUI> Lobby() { return Screens().GetScreen<LobbyScreenUI>(); }
    static UIController& Screens() { return *Global::UIController(); }
    static StorePage& Page() { return *Lobby()->StorePage(); }
    static SceneObject& Part(std::string_view path) { return Named(Page().Object(), path); }
    static std::string TextOf(std::string_view path) { return Part(path).Find<Label>()->Text(); }
    static ScrollView& Scroll() { return *Part("Arsenal/List").Find<ScrollView>(); }
    static bool IsLit(SceneObject& dot) { return dot.Find<CanvasGroup>()->Alpha() == 1; }

    static Ref<ButtonUI> ButtonOf(std::string_view path) { return Part(path).Find<ButtonUI>(); }

    static void SetGems(int amount) {
        // Spending everything and then adding gives the exact amount from any start, and works
        // from zero too, where nothing is spent. Passing through the currency calls lets the open
        // page react, which the tests of prices count on.
        Spend(ECurrencyType::Hard, GetAmount(ECurrencyType::Hard));
        Add(ECurrencyType::Hard, amount);
    }

    /// Taps and lets the rewards popup pop in.
    void TapAndWait(std::string_view path) {
        host.Tap(Part(path));
        // Half a second also covers a tap that leads to no popup, so a test can tell that none
        // came.
        host.Wait(0.5);
    }

    /// What each cell of the rewards popup says, or none without one.
    static std::optional<std::vector<std::string>> RewardsShown() {
        const Ref<RewardsPopupUI> popup = Screens().GetScreen<RewardsPopupUI>();
        // Keeps a missing popup apart from one that shows no cells; tests for a refused purchase
        // expect the missing one.
        if (!popup) return std::nullopt;
        std::vector<std::string> shown;
        // Reads the texts as shown and not the amounts granted, so that tests can hold the two
        // against each other.
        for (const Ref<RewardContentUI>& cell : popup->Object().FindAllInChildren<RewardContentUI>())
            shown.push_back(Named(cell->Object(), "Amount").Find<Label>()->Text());
        return shown;
    }

    void CloseRewards() {
        Screens().HideScreen<RewardsPopupUI>({});
        // The wait lets the popup leave, so that a later look at the rewards sees only what came
        // after it.
        host.Wait(0.5);
    }
};

TEST_F(StorePageTest, TheTabsSwitchTheSubpagesAndLeavingThePageComesBackToTheArsenalShopAtItsTop) {
    OpenStore(NothingForFree(TimeManager::CurrentTime()));
    // Puts both subpages and both On markers into one text, so that one comparison catches two
    // subpages open at once or a tab that disagrees with its subpage.
    const auto shown = [] {
        return Format("{0} {1} tabs {2}{3}", Part("Arsenal").IsActiveSelf(), Part("Special").IsActiveSelf(),
                      Part("Tabs/Arsenal/On").IsActiveSelf(), Part("Tabs/Special/On").IsActiveSelf());
    };
    EXPECT_EQ(shown(), "true false tabs truefalse");

    host.Tap(Part("Tabs/Special"));
    EXPECT_EQ(shown(), "false true tabs falsetrue");
    // The text above covers only the On markers; these two lines check that Off is swapped in when
    // On goes.
    EXPECT_FALSE(Part("Tabs/Arsenal/On").IsActiveSelf());
    EXPECT_TRUE(Part("Tabs/Arsenal/Off").IsActiveSelf());
    // A second tap on the open tab must leave it open and not toggle it back.
    host.Tap(Part("Tabs/Special"));
    EXPECT_EQ(shown(), "false true tabs falsetrue");
    EXPECT_EQ(Page().CurrentSubpage(), StorePage::SubpageType::SpecialPack);

    Page().ResetPage();
    EXPECT_EQ(shown(), "true false tabs truefalse");

    // The shop is back at its top after the special pack, and after another page.
    Scroll().SetNormalizedPosition({0, 0.2f});
    // The position was moved to 0.2, near the bottom, where 1 is the top. Reading 1 after the
    // round trip therefore means that the shop was reset, not that it had never moved.
    host.Tap(Part("Tabs/Special"));
    host.Tap(Part("Tabs/Arsenal"));
    EXPECT_EQ(shown(), "true false tabs truefalse");
    EXPECT_FLOAT_EQ(Scroll().NormalizedPosition().y, 1);
    // Moved away from the top again, since the check above left it there and the next one would
    // pass by itself.
    Scroll().SetNormalizedPosition({0, 0.2f});
    Lobby()->ShowPage(PageType::Battle);
    Lobby()->ShowPage(PageType::Store);
    EXPECT_FLOAT_EQ(Scroll().NormalizedPosition().y, 1);

    // Leaves from the special tab this time, so that coming back has a subpage to change and not
    // only a scroll position.
    host.Tap(Part("Tabs/Special"));
    Lobby()->ShowPage(PageType::Battle);
    Lobby()->ShowPage(PageType::Store);
    host.RunFrames();
    EXPECT_EQ(shown(), "true false tabs truefalse");
}

TEST_F(StorePageTest, OpeningTheStoreForACurrencyStartsOnTheArsenalShopAndScrollsToItsPacks) {
    OpenStore(NothingForFree(TimeManager::CurrentTime()));
    // Starts from the other subpage, so that ShowStore has to switch back before it can scroll.
    host.Tap(Part("Tabs/Special"));

    Lobby()->ShowStore(ECurrencyType::Hard);
    EXPECT_TRUE(Part("Arsenal").IsActiveSelf());
    EXPECT_TRUE(Part("Tabs/Arsenal/On").IsActiveSelf());
    host.Wait(0.5);
    const float gems = Scroll().NormalizedPosition().y;
    // The expected place is computed from the live layout and not written as a number, so the test
    // stands when the heights of the packs change.
    EXPECT_FLOAT_EQ(gems, CalculateNormalizedPosition(Scroll(), *Page().HardIaps).y);

    Lobby()->ShowStore(ECurrencyType::Soft);
    host.Wait(0.5);
    const float coins = Scroll().NormalizedPosition().y;
    EXPECT_FLOAT_EQ(coins, CalculateNormalizedPosition(Scroll(), *Page().SoftIaps).y);
    // The coins come before the gems, below the chests.
    EXPECT_LT(coins, 1);
    // Positions fall from 1 at the top towards 0 at the bottom, so coins lying above gems means
    // the larger number. This also rules out that both calls stopped at one and the same place.
    EXPECT_GT(coins, gems);
}

TEST_F(StorePageTest, APlayerShortOfACurrencyIsTakenToTheStoreWithEveryOtherScreenClosed) {
    // Written before the store is opened, so that the game starts with it. Energy costs 60 gems
    // here while the save has none, which makes the purchase below fail for want of gems.
    Write("Parameters/EnergyParameters",
          "{maxEnergy: 30, initialEnergy: 10, regenerationInterval: 600, energyAmountForHard: 30, hardPrice: "
          "60}");
    OpenStore(NothingForFree(TimeManager::CurrentTime()));
    // Puts the scroll back to the top by hand, so that the position found after each case is the
    // work of that case and not left over from the one before.
    const auto backToBattle = [&] {
        Lobby()->ShowPage(PageType::Battle);
        Scroll().SetNormalizedPosition({0, 1});
        host.RunFrames();
    };
    // Looks at both pages, because the store being active would not show that the battle page has
    // gone.
    const auto storeIsOpen = [&] {
        return Named(Lobby()->Object(), "Pages/Store").IsActiveSelf() &&
               !Named(Lobby()->Object(), "Pages/Battle").IsActiveSelf();
    };

    // Energy is not sold in packs: the store opens at its top. The loading screen stays over everything.
    backToBattle();
    const Ref<ScreenUI> popup = Screens().ShowScreen<RewardsPopupUI>();
    const Ref<ScreenUI> loading = Screens().ShowScreen<LoadingScreenUI>();
    host.Wait(0.5);
    ASSERT_TRUE(popup);
    ASSERT_TRUE(loading);
    Lobby()->ShowStore(ECurrencyType::Energy);
    host.Wait(0.5);
    EXPECT_TRUE(storeIsOpen());
    // A closed popup may be gone already, leaving the reference empty, or still be on its way out;
    // both count as closed.
    EXPECT_TRUE(!popup || popup->IsHiding());
    EXPECT_FALSE(loading->IsHiding());
    EXPECT_FALSE(Lobby()->IsHiding());
    EXPECT_FLOAT_EQ(Scroll().NormalizedPosition().y, 1);
    // The loading screen lies over the lobby, so it has to leave before the next case taps there.
    Screens().HideScreen<LoadingScreenUI>();
    host.Wait(1);

    // A counter's shop button goes to the packs of its own currency.
    backToBattle();
    // The counter in the fixture is set to the soft currency, hence the coin packs and not the gem
    // packs.
    host.Tap(Named(Lobby()->Object(), "Coins/Shop"));
    host.Wait(0.5);
    EXPECT_TRUE(storeIsOpen());
    EXPECT_FLOAT_EQ(Scroll().NormalizedPosition().y,
                    CalculateNormalizedPosition(Scroll(), *Page().SoftIaps).y);

    // Without the gems for energy, or for a new chip socket, the store opens at its gem packs, and the energy
    // popup closes; nothing is bought.
    backToBattle();
    const Ref<BuyEnergyPopup> energy = Screens().ShowScreen<BuyEnergyPopup>();
    host.Wait(0.5);
    ASSERT_TRUE(energy);
    // Kept to show that the failed purchase added no energy; the popup closes in this case, so its
    // closing alone would not tell.
    const int energyBefore = GetAmount(ECurrencyType::Energy);
    host.Tap(Named(energy->Object(), "Buy"));
    host.Wait(0.5);
    EXPECT_TRUE(storeIsOpen());
    EXPECT_TRUE(!energy || energy->IsHiding());
    EXPECT_EQ(GetAmount(ECurrencyType::Energy), energyBefore);
    EXPECT_FLOAT_EQ(Scroll().NormalizedPosition().y,
                    CalculateNormalizedPosition(Scroll(), *Page().HardIaps).y);

    backToBattle();
    // A socket bought would change this number, so finding it the same afterwards shows that the
    // call led to the store without a sale.
    const int socketsForSale = Global::ChipsManager().GetNumberOfExtraChipSlots();
    Global::ChipsManager().BuyExtraChipSlot();
    host.Wait(0.5);
    EXPECT_TRUE(storeIsOpen());
    EXPECT_EQ(Global::ChipsManager().GetNumberOfExtraChipSlots(), socketsForSale);
}

TEST_F(StorePageTest, EachDailyGiftOfCoinsIsTakenOnceADayAndComesBackWithTheNextDay) {
    // Yesterday's gifts were taken; today's wait.
    const std::int64_t yesterday = TimeManager::CurrentDate() - Day;
    // Both days are set to yesterday through the one placeholder. A day earlier than today is what
    // makes a gift available, so each limit starts at 1/1.
    OpenStore(Format(R"({"isFirstLevelCompleted":true,"isPremium":true,"adCoinsReceiveDay":{0},
                         "freeCoinsReceiveDay":{0}})",
                     yesterday));
    struct Gift {
        std::string_view pack, button;
        int coins;
    };
    // The two gifts differ in their button: the video is taken through a rewarded button and the
    // free pack through a plain one. All the checks after that are shared.
    for (const Gift& gift : {Gift{"Video", "Video/Watch", 400}, Gift{"Free", "Free/Buy", 200}}) {
        SCOPED_TRACE(gift.pack);
        const std::string pack(gift.pack);
        EXPECT_EQ(TextOf(pack + "/Amount"), std::to_string(gift.coins));
        EXPECT_EQ(TextOf(pack + "/Limit"), "Today: 1/1");
        ASSERT_TRUE(ButtonOf(gift.button)->Interactable());

        // Taken inside the loop, so the free gift is measured from a balance that already holds
        // the 400 coins of the video.
        const int before = GetAmount(ECurrencyType::Soft);
        TapAndWait(gift.button);
        EXPECT_EQ(GetAmount(ECurrencyType::Soft), before + gift.coins);
        EXPECT_THAT(RewardsShown(), testing::Optional(ElementsAre(std::to_string(gift.coins))));
        EXPECT_EQ(TextOf(pack + "/Limit"), "Today: 0/1");
        EXPECT_FALSE(ButtonOf(gift.button)->Interactable());
        CloseRewards();

        // A press that began before the gift was taken still clicks, and grants nothing more.
        const std::optional<Vec2> point = host.PointOf(Part(gift.button));
        ASSERT_TRUE(point);
        // The taken gift has switched its button off, and a press on it would not begin. Switching
        // it on for the press and off before the release leaves it to the pack to refuse the
        // second grant.
        ButtonOf(gift.button)->SetInteractable(true);
        host.Press(*point);
        ButtonOf(gift.button)->SetInteractable(false);
        host.Release();
        host.Wait(0.5);
        EXPECT_EQ(GetAmount(ECurrencyType::Soft), before + gift.coins);
        EXPECT_FALSE(RewardsShown());
    }
    // Each gift has a day of its own in the save, so both are checked; taking one must not stand
    // for the other.
    EXPECT_EQ(Global::SavesManager().AdCoinsReceiveDay(), TimeManager::CurrentDate());
    EXPECT_EQ(Global::SavesManager().FreeCoinsReceiveDay(), TimeManager::CurrentDate());

    // A new day shows only once the page is shown again.
    Pass(Day);
    EXPECT_EQ(TextOf("Free/Limit"), "Today: 0/1");
    Lobby()->ShowPage(PageType::Battle);
    Lobby()->ShowPage(PageType::Store);
    host.RunFrames();
    for (const std::string_view pack : {"Video", "Free"})
        EXPECT_EQ(TextOf(std::string(pack) + "/Limit"), "Today: 1/1");
    EXPECT_TRUE(ButtonOf("Video/Watch")->Interactable());
    EXPECT_TRUE(ButtonOf("Free/Buy")->Interactable());
}

TEST_F(StorePageTest, APackForGemsIsBoughtOnlyWhileTheGemsCoverItsPrice) {
    // The starting 49 gems are replaced by SetGems in each round, so the prices can be listed in
    // any order.
    OpenStore(NothingForFree(TimeManager::CurrentTime(), 49));
    struct Pack {
        std::string_view name;
        int price;
    };
    for (const Pack& pack : {Pack{"ForGems", 50}, Pack{"Gear", 40}, Pack{"Turret", 30}, Pack{"Hero", 60}}) {
        SCOPED_TRACE(pack.name);
        const std::string button = std::string(pack.name) + "/Buy";
        const Ref<Label> price = Part(button + "/Price").Find<Label>();
        EXPECT_EQ(price->Text(), std::to_string(pack.price));

        // Tests the edge from below and then from the price itself: for the coins 49 is refused
        // and 50 is enough. The checks follow without a frame in between, so the page has to react
        // to the change of balance at once.
        SetGems(pack.price - 1);
        EXPECT_FALSE(ButtonOf(button)->Interactable());
        EXPECT_EQ(price->GetColor(), (Color{1, 0, 0, 1}));

        // With exactly the price, it is bought for all the gems.
        SetGems(pack.price);
        EXPECT_TRUE(ButtonOf(button)->Interactable());
        EXPECT_EQ(price->GetColor(), (Color{1, 1, 1, 1}));
        TapAndWait(button);
        EXPECT_EQ(GetAmount(ECurrencyType::Hard), 0);
        EXPECT_TRUE(RewardsShown());
        // The purchase spent the last gem, so the pack can no longer be paid for and the button
        // turns itself off without the page being shown again.
        EXPECT_FALSE(ButtonOf(button)->Interactable());
        EXPECT_EQ(price->GetColor(), (Color{1, 0, 0, 1}));
        CloseRewards();

        // A payment that fails grants nothing and shows nothing: the gems went while the finger was down.
        SetGems(pack.price);
        host.Press(*host.PointOf(Part(button)));
        // The press began with the full price in hand. Dropping to one gem less before the release
        // makes the click arrive when the payment can no longer go through.
        SetGems(pack.price - 1);
        host.Release();
        host.Wait(0.5);
        EXPECT_FALSE(RewardsShown());
        EXPECT_EQ(GetAmount(ECurrencyType::Hard), pack.price - 1);
    }
}

TEST_F(StorePageTest, EachPackGrantsWhatItsPopupShows) {
    // One balance pays for all four packs: 1000 less 50, 60, 30 and 40 is 820, which the last
    // check confirms, so a pack charged twice would show there.
    OpenStore(NothingForFree(TimeManager::CurrentTime(), 1000));

    const int coins = GetAmount(ECurrencyType::Soft);
    TapAndWait("ForGems/Buy");
    EXPECT_EQ(GetAmount(ECurrencyType::Soft), coins + 900);
    EXPECT_THAT(RewardsShown(), testing::Optional(ElementsAre("900")));
    CloseRewards();

    TapAndWait("Hero/Buy");
    EXPECT_EQ(GetAmount(ECurrencyType::HeroPoints), 3);
    EXPECT_THAT(RewardsShown(), testing::Optional(ElementsAre("3")));
    CloseRewards();

    // Five turret blueprints, spread by the conversion over the two kinds that are unlocked.
    TapAndWait("Turret/Buy");
    BlueprintsData<int>& turrets = Global::SavesManager().TurretsBlueprintsData();
    const int gun = turrets.GetAmount(Gun);
    const int rockets = turrets.GetAmount(Rockets);
    EXPECT_EQ(gun + rockets, 5);
    EXPECT_EQ(turrets.GetAmount(Laser) + turrets.GetAmount(Tesla), 0);
    // Which kind gets how many is left open, so the expected texts are built from the save. With 4
    // and 1 they are two cells in either order; with 5 and 0 there is one, since a kind without
    // blueprints gets no cell.
    std::vector<std::string> expected;
    for (const int amount : {gun, rockets}) {
        if (amount > 0) expected.push_back(std::to_string(amount));
    }
    const std::optional<std::vector<std::string>> shown = RewardsShown();
    ASSERT_TRUE(shown);
    EXPECT_THAT(*shown, UnorderedElementsAreArray(expected));
    CloseRewards();

    TapAndWait("Gear/Buy");
    int gear = 0;
    // Sums the cells because two blueprints may be of one kind or of two. If no popup opened, the
    // empty list gives 0 and the check fails cleanly.
    for (const std::string& amount : RewardsShown().value_or(std::vector<std::string>{}))
        gear += std::stoi(amount);
    EXPECT_EQ(gear, 2);
    EXPECT_EQ(GetAmount(ECurrencyType::Hard), 1000 - 50 - 60 - 30 - 40);
}

TEST_F(StorePageTest, APurchasedGemPackShowsItsRewardsAndBonusAndTheNoAdsOfferLeaves) {
    // No isPremium in this save, so the no-ads offer is on the page, and no gems, so the balance
    // can be checked against zero.
    OpenStore(Format(R"({"isFirstLevelCompleted":true})"));
    // Nothing is sold for money: both price buttons wait for a price that never comes.
    for (const std::string_view button : {"GemPacks/Price", "NoAds"}) {
        EXPECT_TRUE(Part(std::string(button) + "/Loading").IsActiveSelf());
        EXPECT_FALSE(Part(std::string(button) + "/Price").IsActiveSelf());
    }
    EXPECT_TRUE(Part("NoAds").IsActiveSelf());

    // The purchase grants the product; the pack shows it, rewards and bonus summed.
    Part("GemPacks/Price").Find<IAPButton>()->Purchased.Raise();
    host.Wait(0.5);
    // Raising the event skips the purchase itself, so nothing is granted. The popup must therefore
    // come from the config of the pack and not from a change in the balance.
    EXPECT_EQ(GetAmount(ECurrencyType::Hard), 0);
    EXPECT_THAT(RewardsShown(), testing::Optional(ElementsAre("550")));

    Part("NoAds").Find<IAPButton>()->Purchased.Raise();
    EXPECT_FALSE(Part("NoAds").IsActiveSelf());
}

TEST_F(StorePageTest, TheNoAdsOfferIsNotShownToAPlayerWhoHasIt) {
    OpenStore(NothingForFree(TimeManager::CurrentTime()));
    EXPECT_FALSE(Part("NoAds").IsActiveSelf());
}

/// One thing that the store gives for nothing, and which dots it lights.
struct Gift {
    std::string_view name;
    // All are off by default, so a case names only its own gift and Gift{} stands for a store with
    // nothing free in the save.
    bool freeCoins = false, videoCoins = false, freeChest = false, chestKey = false, specialOffer = false;
    // Says what the second dot should do. The video coins and the special offer light the store's
    // dot but not that of the arsenal tab.
    bool lightsArsenalTab = true;
};

// GoogleTest finds this by the type of its argument and prints the name in its messages instead of
// the raw bytes of the struct.
void PrintTo(const Gift& gift, std::ostream* stream) {
    *stream << gift.name;
}

// Serves both kinds of tests: TEST_P cases get their gift from GetParam, while the plain TEST_F
// has no parameter and passes its own Gift to SaveWith.
class StoreDotsTest : public StorePageTest, public testing::WithParamInterface<Gift> {
protected:
    /// A save with that gift alone, or none.
    static std::string SaveWith(const Gift& gift) {
        const std::int64_t today = TimeManager::CurrentDate();
        const std::int64_t now = TimeManager::CurrentTime();
        // Each flag moves one value into the past or above zero. For FreeCoins the free day
        // becomes yesterday and the video day stays today; for FreeChest only the glory chest was
        // last opened two days ago, while the warrior chest stays at a minute ago; for ChestKey
        // the amount becomes 1. The special offer has no place in this save and is handled by
        // SellOutSpecialOffer.
        return Format(R"({"isFirstLevelCompleted":true,"completedLevels":2,"adCoinsReceiveDay":{0},
                          "freeCoinsReceiveDay":{1},"storeChestsSetUpAlready":true,
                          "storeChestsData":{"WarriorChest":{"LastRewardedChestTime":{2}},
                                             "GloryChest":{"LastRewardedChestTime":{3}}},
                          "currenciesData":{"currencyDatas":[{"Currency":5,"Amount":{4}}]}})",
                      gift.videoCoins ? today - Day : today, gift.freeCoins ? today - Day : today, now - 60,
                      gift.freeChest ? now - 2 * Day : now - 60, gift.chestKey ? 1 : 0);
    }

    static SceneObject& StoreDot() { return Named(Lobby()->Object(), "StoreDot"); }
    static SceneObject& ArsenalDot() { return Part("Tabs/Arsenal/Dot"); }
    // One text for both dots, so a failure shows the state of the two together.
    static std::string Lit() {
        return Format("store {0}, arsenal {1}", IsLit(StoreDot()), IsLit(ArsenalDot()));
    }

    /// The daily set's free offer may be taken twice a period.
    void SellOutSpecialOffer() {
        // Records both takes of item 0 in one call; the frames after it let the dots notice.
        packs.AddItemData(SpecialPackSetType::Daily, 0, 2);
        host.RunFrames();
    }
};

TEST_P(StoreDotsTest, TheStoreDotsLightWhileTheStoreHasSomethingForNothing) {
    const Gift& gift = GetParam();
    OpenStore(SaveWith(gift));
    // The special offer is there from the start, so it is sold out in each case but its own;
    // otherwise it would light the store's dot and hide a gift that does not.
    if (!gift.specialOffer) SellOutSpecialOffer();
    EXPECT_EQ(Lit(), Format("store true, arsenal {0}", gift.lightsArsenalTab));
}

// The prefix is left empty and the last argument names each case after its gift, so the names must
// be unique and made of plain letters or digits.
INSTANTIATE_TEST_SUITE_P(
    , StoreDotsTest,
    testing::Values(Gift{.name = "FreeCoins", .freeCoins = true},
                    Gift{.name = "VideoCoins", .videoCoins = true, .lightsArsenalTab = false},
                    Gift{.name = "FreeChest", .freeChest = true}, Gift{.name = "ChestKey", .chestKey = true},
                    Gift{.name = "SpecialOffer", .specialOffer = true, .lightsArsenalTab = false}),
    [](const testing::TestParamInfo<Gift>& info) { return std::string(info.param.name); });

TEST_F(StoreDotsTest, TheStoreDotsFollowTheKeysTheSpecialPackAndItsNextPeriod) {
    OpenStore(SaveWith({}));
    // With an empty gift only the special offer is left, and it lights the store's dot alone.
    EXPECT_EQ(Lit(), "store true, arsenal false");
    SellOutSpecialOffer();
    EXPECT_EQ(Lit(), "store false, arsenal false");

    // The dots are read right after the key comes and goes, with no frame run, so they have to
    // follow the balance directly.
    Add(ECurrencyType::GloryChestKey, 1);
    EXPECT_EQ(Lit(), "store true, arsenal true");
    Spend(ECurrencyType::GloryChestKey, 1);
    EXPECT_EQ(Lit(), "store false, arsenal false");

    // The store tab rolls the special pack over into its next period by itself, and lights for its offer.
    Pass(Day);
    // The pack itself is asked as well, because after a day the gifts of coins are due again and
    // the dot alone would not prove the new period.
    EXPECT_TRUE(packs.IsAnyFreeItemAvailableInAllPacks());
    EXPECT_TRUE(IsLit(StoreDot()));
}

}  // namespace

}  // namespace Tests
