/*
 * Checks the alert dots on the lobby's store button and on the arsenal tab inside the store. A
 * save is built in which one gift, or none, is waiting; the store is opened from it, and both dots
 * are read as one line of text. The special pack's free offer does not come from that save, so it
 * has to be sold out after opening wherever it would hide the effect under test.
 */
#include "GameAssets/Scripts/Economy/ECurrencyType.h"
#include "Tests/Game/UI/StorePageTest.h"

namespace Tests {

namespace {

/// One thing that the store gives for nothing, and which dots it lights.
struct Gift {
    std::string_view name;
    // The first four flags shape the save; specialOffer instead keeps the test from selling out
    // the offer.
    bool freeCoins = false, videoCoins = false, freeChest = false, chestKey = false, specialOffer = false;
    bool lightsArsenalTab = true;
};

void PrintTo(const Gift& gift, std::ostream* stream) {
    *stream << gift.name;
}

class StoreDotsTest : public StorePageTest, public testing::WithParamInterface<Gift> {
protected:
    /// A save with that gift alone, or none.
    static std::string SaveWith(const Gift& gift) {
        // Coins go by the calendar day, so a day earlier makes them due again. Chests go by
        // elapsed time: 60 seconds ago is too recent, two days ago is ready. Currency 5 is the
        // glory chest key.
        const std::int64_t today = TimeManager::CurrentDate();
        const std::int64_t now = TimeManager::CurrentTime();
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
    static std::string Lit() {
        return Format("store {0}, arsenal {1}", IsLit(StoreDot()), IsLit(ArsenalDot()));
    }

    /// The daily set's free offer may be taken twice a period.
    void SellOutSpecialOffer() {
        packs.AddItemData(SpecialPackSetType::Daily, 0, 2);
        // Lets the dots take in the sale before they are read.
        host.RunFrames();
    }
};

TEST_P(StoreDotsTest, TheStoreDotsLightWhileTheStoreHasSomethingForNothing) {
    const Gift& gift = GetParam();
    OpenStore(SaveWith(gift));
    if (!gift.specialOffer) SellOutSpecialOffer();
    // The store dot is lit in every case; what varies is whether the gift belongs to the arsenal
    // tab.
    EXPECT_EQ(Lit(), Format("store true, arsenal {0}", gift.lightsArsenalTab));
}

INSTANTIATE_TEST_SUITE_P(
    , StoreDotsTest,
    testing::Values(Gift{.name = "FreeCoins", .freeCoins = true},
                    Gift{.name = "VideoCoins", .videoCoins = true, .lightsArsenalTab = false},
                    Gift{.name = "FreeChest", .freeChest = true}, Gift{.name = "ChestKey", .chestKey = true},
                    Gift{.name = "SpecialOffer", .specialOffer = true, .lightsArsenalTab = false}),
    [](const testing::TestParamInfo<Gift>& info) { return std::string(info.param.name); });

TEST_F(StoreDotsTest, TheStoreDotsFollowTheKeysTheSpecialPackAndItsNextPeriod) {
    // With no gift in the save, the special offer alone lights the store dot.
    OpenStore(SaveWith({}));
    EXPECT_EQ(Lit(), "store true, arsenal false");
    SellOutSpecialOffer();
    EXPECT_EQ(Lit(), "store false, arsenal false");

    Add(ECurrencyType::GloryChestKey, 1);
    EXPECT_EQ(Lit(), "store true, arsenal true");
    Spend(ECurrencyType::GloryChestKey, 1);
    EXPECT_EQ(Lit(), "store false, arsenal false");

    // The store tab rolls the special pack over into its next period by itself, and lights for its offer.
    Pass(Day);
    // A day also makes the coins and chests free again, so the dot by itself would not prove that
    // the pack rolled over; the packs are asked directly.
    EXPECT_TRUE(packs.IsAnyFreeItemAvailableInAllPacks());
    EXPECT_TRUE(IsLit(StoreDot()));
}

}  // namespace

}  // namespace Tests
