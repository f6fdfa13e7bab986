/*
 * Walks through the store page by its tabs, by page changes and by the routes that send a player
 * there for a currency, and checks which subpage shows and where its list stands. OpenStore comes
 * first in each test, since the page, its list and the lobby exist only after it. A normalized
 * position of 1 is the top of the list, and the expected place of a group of packs is calculated
 * from the same list it is compared with.
 */
#include "GameAssets/Scripts/ChipSystem/ChipsManager.h"
#include "GameAssets/Scripts/Economy/ECurrencyType.h"
#include "GameAssets/Scripts/UI/Screens/BuyEnergyPopup.h"
#include "GameAssets/Scripts/UI/Screens/LoadingScreenUI.h"
#include "GameAssets/Scripts/UI/Screens/RewardsPopupUI.h"
#include "Tests/Game/UI/StorePageTest.h"

namespace Tests {

namespace {

TEST_F(StorePageTest, TheTabsSwitchTheSubpagesAndLeavingThePageComesBackToTheArsenalShopAtItsTop) {
    OpenStore(NothingForFree(TimeManager::CurrentTime()));
    // Gives both subpages and both tab highlights in one string, so a page and its tab that
    // disagree fail together. The last two values are joined without a space, hence "truefalse".
    const auto shown = [] {
        return Format("{0} {1} tabs {2}{3}", Part("Arsenal").IsActiveSelf(), Part("Special").IsActiveSelf(),
                      Part("Tabs/Arsenal/On").IsActiveSelf(), Part("Tabs/Special/On").IsActiveSelf());
    };
    EXPECT_EQ(shown(), "true false tabs truefalse");

    host.Tap(Part("Tabs/Special"));
    EXPECT_EQ(shown(), "false true tabs falsetrue");
    EXPECT_FALSE(Part("Tabs/Arsenal/On").IsActiveSelf());
    EXPECT_TRUE(Part("Tabs/Arsenal/Off").IsActiveSelf());
    // Tapping the tab that is already selected must leave it selected and not toggle it.
    host.Tap(Part("Tabs/Special"));
    EXPECT_EQ(shown(), "false true tabs falsetrue");
    EXPECT_EQ(Page().CurrentSubpage(), StorePage::SubpageType::SpecialPack);

    Page().ResetPage();
    EXPECT_EQ(shown(), "true false tabs truefalse");

    // The shop is back at its top after the special pack, and after another page.
    Scroll().SetNormalizedPosition({0, 0.2f});
    host.Tap(Part("Tabs/Special"));
    host.Tap(Part("Tabs/Arsenal"));
    EXPECT_EQ(shown(), "true false tabs truefalse");
    EXPECT_FLOAT_EQ(Scroll().NormalizedPosition().y, 1);
    Scroll().SetNormalizedPosition({0, 0.2f});
    Lobby()->ShowPage(PageType::Battle);
    Lobby()->ShowPage(PageType::Store);
    EXPECT_FLOAT_EQ(Scroll().NormalizedPosition().y, 1);

    host.Tap(Part("Tabs/Special"));
    Lobby()->ShowPage(PageType::Battle);
    Lobby()->ShowPage(PageType::Store);
    // Gives the page a few frames to settle, so that a late switch back to the special pack would
    // show.
    host.RunFrames();
    EXPECT_EQ(shown(), "true false tabs truefalse");
}

TEST_F(StorePageTest, OpeningTheStoreForACurrencyStartsOnTheArsenalShopAndScrollsToItsPacks) {
    OpenStore(NothingForFree(TimeManager::CurrentTime()));
    // Starts from the other subpage, so ShowStore has to change the tab as well as scroll.
    host.Tap(Part("Tabs/Special"));

    Lobby()->ShowStore(ECurrencyType::Hard);
    EXPECT_TRUE(Part("Arsenal").IsActiveSelf());
    EXPECT_TRUE(Part("Tabs/Arsenal/On").IsActiveSelf());
    // The scroll takes time, so the position is read once it has had half a second to arrive.
    host.Wait(0.5);
    const float gems = Scroll().NormalizedPosition().y;
    EXPECT_FLOAT_EQ(gems, CalculateNormalizedPosition(Scroll(), *Page().HardIaps).y);

    // The list now stands at the gems, so reaching the coins means scrolling back up.
    Lobby()->ShowStore(ECurrencyType::Soft);
    host.Wait(0.5);
    const float coins = Scroll().NormalizedPosition().y;
    EXPECT_FLOAT_EQ(coins, CalculateNormalizedPosition(Scroll(), *Page().SoftIaps).y);
    // The coins come before the gems, below the chests.
    EXPECT_LT(coins, 1);
    EXPECT_GT(coins, gems);
}

TEST_F(StorePageTest, APlayerShortOfACurrencyIsTakenToTheStoreWithEveryOtherScreenClosed) {
    // Written before OpenStore so that the game loads these values; a refill gives 30 energy for
    // 60 gems.
    Write("Parameters/EnergyParameters",
          "{maxEnergy: 30, initialEnergy: 10, regenerationInterval: 600, energyAmountForHard: 30, hardPrice: "
          "60}");
    OpenStore(NothingForFree(TimeManager::CurrentTime()));
    // Leaves the store and puts its list at the top, so that each route below starts from the same
    // place and a scrolled list is its own doing.
    const auto backToBattle = [&] {
        Lobby()->ShowPage(PageType::Battle);
        Scroll().SetNormalizedPosition({0, 1});
        host.RunFrames();
    };
    // Asks about both pages, so a store shown over a battle page that stayed open does not count.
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
    // The reference turns empty once the popup is destroyed, so both a popup that is gone and one
    // on its way out count as closed.
    EXPECT_TRUE(!popup || popup->IsHiding());
    EXPECT_FALSE(loading->IsHiding());
    EXPECT_FALSE(Lobby()->IsHiding());
    EXPECT_FLOAT_EQ(Scroll().NormalizedPosition().y, 1);
    // The loading screen survived on purpose; it has to leave before the next steps can tap what
    // lies under it.
    Screens().HideScreen<LoadingScreenUI>();
    host.Wait(1);

    // A counter's shop button goes to the packs of its own currency.
    backToBattle();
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
    const int energyBefore = GetAmount(ECurrencyType::Energy);
    host.Tap(Named(energy->Object(), "Buy"));
    host.Wait(0.5);
    EXPECT_TRUE(storeIsOpen());
    EXPECT_TRUE(!energy || energy->IsHiding());
    EXPECT_EQ(GetAmount(ECurrencyType::Energy), energyBefore);
    EXPECT_FLOAT_EQ(Scroll().NormalizedPosition().y,
                    CalculateNormalizedPosition(Scroll(), *Page().HardIaps).y);

    backToBattle();
    // Calls the manager directly, without any popup, so the trip to the store must come from the
    // refused purchase itself. The count of sockets for sale staying the same shows that none was
    // sold.
    const int socketsForSale = Global::ChipsManager().GetNumberOfExtraChipSlots();
    Global::ChipsManager().BuyExtraChipSlot();
    host.Wait(0.5);
    EXPECT_TRUE(storeIsOpen());
    EXPECT_EQ(Global::ChipsManager().GetNumberOfExtraChipSlots(), socketsForSale);
}

}  // namespace

}  // namespace Tests
