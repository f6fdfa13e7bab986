/*
 * Builds the small game that the store tests run in and the helpers that drive it. The constructor
 * writes text assets for widgets, configs and screens; OpenStore then starts the game on a save,
 * and the other helpers tap parts by path, set the gems and read the rewards popup back. Assets
 * name one another and their own children by path, so renaming a child breaks both the component
 * bound to it and the tests that look it up.
 */
#include "Tests/Game/UI/StorePageTest.h"

#include "GameAssets/Scripts/Economy/ECurrencyType.h"
#include "GameAssets/Scripts/UI/Screens/RewardsPopupUI.h"

namespace Tests {

// The assets have to be in place before the game starts, which is why they are written here and
// not in OpenStore. A test that needs another asset can still write it before it calls OpenStore.
StorePageTest::StorePageTest() {
    Write("Button", "{Rect: {size: [fill, 100]}, Image: {takesPointer: true}, ButtonUI: {}}");
    Write("Dot", "{CanvasGroup: {}}");
    Write("Tab", R"(
use: Button
ModeButton: {button: ., activeState: On, inactiveState: Off}
children: [{name: On, active: false}, {name: Off}])");
    // The common body of the coin and material packs. A pack binds only the children it needs: the
    // video pack leaves Buy alone and adds a Watch button, and the packs for gems leave Limit
    // unbound.
    Write("Pack", R"(
Rect: {size: [fill, 300]}
children:
  - {name: Amount, Rect: {size: [fill, 50]}, Label: {}}
  - {name: Limit, Rect: {size: [fill, 50]}, Label: {}}
  - {name: Buy, use: Button, Rect: {anchor: Bottom}, children: [{name: Price, Label: {}}]})");
    // The bonus is kept apart from the rewards, 500 and 50, so that a popup showing 550 proves the
    // two were summed.
    Write("Configs/IAP", R"(
Gems: {id: 3, productId: test.gems, rewards: [{Currency: Hard, Amount: 500}], extraRewards: [{Currency: Hard, Amount: 50}]}
NoAds: {id: 4, productId: test.noads, rewardType: NoAds})");
    Write("DataBanks/IAPBank", "items: [Configs/IAP.Gems, Configs/IAP.NoAds]");
    // The button and its label share a name once this is used for the gem pack: GemPacks/Price is
    // the button and GemPacks/Price/Price the text on it.
    Write("Price", R"(
use: Button
IAPButton: {button: ., priceText: Price, loadingStateObject: Loading}
children: [{name: Price, Label: {}}, {name: Loading}])");
    // The page starts with the Arsenal tab on and the Special subpage off, and the tabs' states
    // must match that. The order inside Content matters as well: 1600 units of chests push the
    // coin packs down from the top, and the gem packs come after them, so each currency has a
    // scroll position of its own.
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
    // The battle and store pages sit in slots 2 and 4 of the list, with the others null. The lobby
    // opens on Battle and the store starts inactive, so showing the store is a real change of
    // page. StoreDot belongs to the lobby, so it is found from there and not through the page.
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

    // Each kind of cell needs a child named Amount, since RewardsShown reads that label whatever
    // the type of the cell.
    Write("Cell", "{CurrencyRewardContentUI: {valueText: Amount}, children: [{name: Amount, Label: {}}]}");
    Write("TurretCell", R"(
TurretBlueprintRewardContentUI: {valueText: Amount, slotIcon: Icon}
children: [{name: Amount, Label: {}}, {name: Icon, Image: {}}])");
    Write("GearCell", R"(
InventoryBlueprintRewardContentUI: {valueText: Amount, slotIcon: Icon}
children: [{name: Amount, Label: {}}, {name: Icon, Image: {}}])");
    // Pairs each reward that the packs can show with its cell; a test that grants another currency
    // needs a line here too.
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

std::string StorePageTest::NothingForFree(std::int64_t now, int gems) {
    // {0} is today for both gifts of coins, {1} is a minute before now for both chests, and {2} is
    // the amount of gems, stored as currency 1. The other braces belong to the JSON and are left
    // as they are.
    return Format(R"({"isFirstLevelCompleted":true,"completedLevels":2,"isPremium":true,
                      "adCoinsReceiveDay":{0},"freeCoinsReceiveDay":{0},"storeChestsSetUpAlready":true,
                      "storeChestsData":{"WarriorChest":{"LastRewardedChestTime":{1}},
                                         "GloryChest":{"LastRewardedChestTime":{1}}},
                      "currenciesData":{"currencyDatas":[{"Currency":1,"Amount":{2}}]}})",
                  TimeManager::CurrentDate(), now - 60, gems);
}

void StorePageTest::OpenStore(std::string_view progress) {
    Start(progress);
    // There may be no lobby yet on the first frames, so its presence is tested before it is asked
    // whether it is shown.
    RunUntil([] { return Lobby() && Lobby()->IsShown(); });
    Lobby()->ShowPage(PageType::Store);
    host.RunFrames();
}

void StorePageTest::SetGems(int amount) {
    // Emptying the balance first makes the result exact whatever was there: from 50, setting 49
    // spends 50 and adds 49. The change goes through the same calls as the game's, so buttons and
    // prices on the page follow it.
    Spend(ECurrencyType::Hard, GetAmount(ECurrencyType::Hard));
    Add(ECurrencyType::Hard, amount);
}

void StorePageTest::TapAndWait(std::string_view path) {
    host.Tap(Part(path));
    host.Wait(0.5);
}

std::optional<std::vector<std::string>> StorePageTest::RewardsShown() {
    const Ref<RewardsPopupUI> popup = Screens().GetScreen<RewardsPopupUI>();
    // No popup and a popup without cells are different answers: the first is nullopt, the second
    // an empty list.
    if (!popup) return std::nullopt;
    std::vector<std::string> shown;
    // Searching for the base type finds currency, turret and gear cells alike.
    for (const Ref<RewardContentUI>& cell : popup->Object().FindAllInChildren<RewardContentUI>())
        shown.push_back(Named(cell->Object(), "Amount").Find<Label>()->Text());
    return shown;
}

void StorePageTest::CloseRewards() {
    Screens().HideScreen<RewardsPopupUI>({});
    // Gives the popup time to go away; otherwise the next RewardsShown could still find it.
    host.Wait(0.5);
}

}  // namespace Tests
