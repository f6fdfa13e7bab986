/*
 * Buys the store page's packs on saves made for each case and checks that the player's balance,
 * the cells of the rewards popup and the pack's button and labels agree. Taps go through the host
 * to the real buttons, while purchases for money are played by raising the button's event by hand.
 * A popup is closed before the next purchase, because the reader of its cells takes whichever
 * rewards popup is open.
 */
#include "GameAssets/Scripts/Economy/ECurrencyType.h"
#include "GameAssets/Scripts/Services/IAP/IAPButton.h"
#include "Tests/Game/UI/StorePageTest.h"

namespace Tests {

namespace {

using testing::UnorderedElementsAreArray;

TEST_F(StorePageTest, EachDailyGiftOfCoinsIsTakenOnceADayAndComesBackWithTheNextDay) {
    // Yesterday's gifts were taken; today's wait.
    const std::int64_t yesterday = TimeManager::CurrentDate() - Day;
    OpenStore(Format(R"({"isFirstLevelCompleted":true,"isPremium":true,"adCoinsReceiveDay":{0},
                         "freeCoinsReceiveDay":{0}})",
                     yesterday));
    struct Gift {
        std::string_view pack, button;
        int coins;
    };
    for (const Gift& gift : {Gift{"Video", "Video/Watch", 400}, Gift{"Free", "Free/Buy", 200}}) {
        SCOPED_TRACE(gift.pack);
        const std::string pack(gift.pack);
        EXPECT_EQ(TextOf(pack + "/Amount"), std::to_string(gift.coins));
        EXPECT_EQ(TextOf(pack + "/Limit"), "Today: 1/1");
        ASSERT_TRUE(ButtonOf(gift.button)->Interactable());

        // Read anew for each gift, since the second one starts on top of the 400 coins of the
        // first.
        const int before = GetAmount(ECurrencyType::Soft);
        TapAndWait(gift.button);
        EXPECT_EQ(GetAmount(ECurrencyType::Soft), before + gift.coins);
        EXPECT_THAT(RewardsShown(), testing::Optional(ElementsAre(std::to_string(gift.coins))));
        EXPECT_EQ(TextOf(pack + "/Limit"), "Today: 0/1");
        EXPECT_FALSE(ButtonOf(gift.button)->Interactable());
        CloseRewards();

        // A press that began before the gift was taken still clicks, and grants nothing more.
        const std::optional<Vec2> point = host.PointOf(Part(gift.button));
        // Without a point there is nothing to press, and reading an empty optional is undefined,
        // so the test stops here.
        ASSERT_TRUE(point);
        // The button went off with the gift, so it is switched on by hand just for the press to
        // land. The click on release must then be turned down by the pack itself, not by the
        // button.
        ButtonOf(gift.button)->SetInteractable(true);
        host.Press(*point);
        ButtonOf(gift.button)->SetInteractable(false);
        host.Release();
        host.Wait(0.5);
        EXPECT_EQ(GetAmount(ECurrencyType::Soft), before + gift.coins);
        // This asks for no popup at all: an open popup without cells would still give a value and
        // fail.
        EXPECT_FALSE(RewardsShown());
    }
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
    // SetGems replaces these 49 gems before each purchase, so no pack depends on what the one
    // before it left.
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

        // One gem short is the nearest balance that must be refused: 49, 39, 29 and 59 in the
        // order of the list. No frame is run before the checks, so the button and the colour have
        // to follow the balance at once.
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
        EXPECT_FALSE(ButtonOf(button)->Interactable());
        EXPECT_EQ(price->GetColor(), (Color{1, 0, 0, 1}));
        CloseRewards();

        // A payment that fails grants nothing and shows nothing: the gems went while the finger was down.
        SetGems(pack.price);
        host.Press(*host.PointOf(Part(button)));
        SetGems(pack.price - 1);
        host.Release();
        host.Wait(0.5);
        EXPECT_FALSE(RewardsShown());
        EXPECT_EQ(GetAmount(ECurrencyType::Hard), pack.price - 1);
    }
}

TEST_F(StorePageTest, EachPackGrantsWhatItsPopupShows) {
    // Enough for all four packs in one go: they cost 180 together and leave 820.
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
    // The expected cells come from the saved counts, because the split is not fixed: 3 and 2 give
    // two cells, while 5 and 0 give one, as a kind that got nothing has no cell.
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
    // Without a popup this sums an empty list, so the check below fails with 0 instead of the test
    // crashing. The two blueprints may come as one cell of 2 or as two cells of 1.
    for (const std::string& amount : RewardsShown().value_or(std::vector<std::string>{}))
        gear += std::stoi(amount);
    EXPECT_EQ(gear, 2);
    EXPECT_EQ(GetAmount(ECurrencyType::Hard), 1000 - 50 - 60 - 30 - 40);
}

TEST_F(StorePageTest, APurchasedGemPackShowsItsRewardsAndBonusAndTheNoAdsOfferLeaves) {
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
    // Only the event was raised and no product was granted, so the gems stay at zero while the
    // popup still shows 500 + 50 from the config.
    EXPECT_EQ(GetAmount(ECurrencyType::Hard), 0);
    EXPECT_THAT(RewardsShown(), testing::Optional(ElementsAre("550")));

    Part("NoAds").Find<IAPButton>()->Purchased.Raise();
    EXPECT_FALSE(Part("NoAds").IsActiveSelf());
}

TEST_F(StorePageTest, TheNoAdsOfferIsNotShownToAPlayerWhoHasIt) {
    // This save has isPremium set, which is what keeps the offer away; the test above leaves it
    // out and sees the offer.
    OpenStore(NothingForFree(TimeManager::CurrentTime()));
    EXPECT_FALSE(Part("NoAds").IsActiveSelf());
}

}  // namespace

}  // namespace Tests
