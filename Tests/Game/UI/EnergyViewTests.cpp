/*
 * Drives the lobby's energy counter and the energy popup through taps and a movable clock, and
 * checks the texts, the active objects and the balances that result. The fixture writes its
 * parameters and layouts first; OpenLobby then starts the game from a save, and Open taps through
 * to the popup. Counter and Open rely on a lobby that is already shown, so each test begins with
 * OpenLobby. Expected times allow for the clock ticking between an action and its check.
 */
#include "GameAssets/Scripts/Ads/RewardedButton.h"
#include "GameAssets/Scripts/Rewards/RewardContents/CurrencyRewardContentUI.h"
#include "GameAssets/Scripts/UI/Screens/BuyEnergyPopup.h"
#include "GameAssets/Scripts/UI/Screens/LobbyScreenUI.h"
#include "GameAssets/Scripts/UI/Screens/RewardsPopupUI.h"
#include "GameAssets/Scripts/UI/UIController.h"
#include "Tests/Support/TimedFeaturesTest.h"

namespace Tests {

namespace {

using testing::MatchesRegex;

// Seconds, the unit of the save's timestamps and of the clock that the tests move.
constexpr int FreeInterval = 3600;

/// A lobby of nothing but the energy counter, and an energy popup of the test's own: 30 energy for 60 gems,
/// or 10 for a video once an hour. Energy fills to 30, a unit every ten minutes.
class EnergyViewTest : public TimedFeaturesTest {
protected:
    // The files have to be in place before OpenLobby starts the game. Object names in the layouts
    // are what the tests look up, and fields such as timerText find their targets by the same
    // paths, so renaming one means changing both.
    EnergyViewTest() {
        Write("Parameters/EnergyParameters", Format(R"(
{maxEnergy: 30, initialEnergy: 10, regenerationInterval: 600, energyAmountForHard: 30, hardPrice: 60,
 energyAmountForFree: 10, freeEnergyIntervalForAd: {0}})",
                                                    FreeInterval));
        Write("Button", "{Rect: {size: [fill, 100]}, Image: {takesPointer: true}, ButtonUI: {}}");
        Write("Screens/LobbyScreenUI", R"(
use: Templates/UI/Screen
LobbyScreenUI: {pageButtons: [], settingsButton: Settings}
children:
  - {name: Settings, use: Button, Rect: {anchor: TopRight, size: 100}}
  - name: Energy
    Rect: {anchor: Top, size: [400, 100]}
    EnergyIndicator: {currencyType: Energy, icon: Icon, currencyText: Amount, shopButton: Shop,
                      maxEnergyText: Max, timerText: Timer/Time, timerGroup: Timer}
    children:
      - {name: Icon, Rect: {anchor: Left, size: 80}, Image: {}}
      - {name: Amount, Rect: {size: [100, 100]}, Label: {}}
      - {name: Max, Rect: {anchor: Right, size: [100, 100]}, Label: {}}
      - {name: Shop, use: Button, Rect: {anchor: Right, size: 100}}
      - {name: Timer, children: [{name: Time, Label: {}}]})");
        Write("Screens/BuyEnergyPopup", R"(
use: Templates/UI/Popup
BuyEnergyPopup: {closeButtons: [Close], energyAmountForHardText: ForGems, energyAmountForFreeText: ForVideo,
                 hardPriceText: Price, freeTimerGroup: Timer, freeTimerText: Timer/Time, buyButton: Buy,
                 rewardedButton: Free}
set:
  Body:
    children:
      - {name: ForGems, Rect: {size: [fill, 50]}, Label: {}}
      - {name: ForVideo, Rect: {size: [fill, 50]}, Label: {}}
      - {name: Price, Rect: {size: [fill, 50]}, Label: {}}
      - {name: Buy, use: Button}
      - name: Free
        Rect: {size: [fill, 100]}
        Image: {takesPointer: true}
        RewardedButton: {placement: ad_rewarded_free_energy, loadingStateObject: Loading, readyStateObject: Ready}
        children: [{name: Loading}, {name: Ready}]
      - {name: Timer, Rect: {size: [fill, 50]}, children: [{name: Time, Label: {}}]})");
        Write("Cell",
              "{CurrencyRewardContentUI: {valueText: Amount}, children: [{name: Amount, Label: {}}]}");
        // Energy rewards are drawn with the Cell layout above, whose Amount label is what
        // RewardsShown reads.
        Write("Configs/RewardContents",
              "rewardsPairs: [{rewardType: Currency, currency: Energy, rewardContentUI: Cell}]");
    }

    /// Opens the lobby with that much energy, counted from a minute ago, and the last free energy at that
    /// time.
    void OpenLobby(int amount, std::int64_t lastFreeForAd, int gems = 0) {
        // A minute of the ten-minute interval is already used up, so below the maximum the next
        // unit is due in nine minutes, not ten.
        Start(Format(R"({"isFirstLevelCompleted":true,"isPremium":true,"currenciesData":{"currencyDatas":
                         [{"Currency":3,"Amount":{0}},{"Currency":1,"Amount":{1}}]},
                         "energyData":{"lastFreeReceiptByRegeneration":{2},"lastFreeReceiptForAd":{3}}})",
                     amount, gems, TimeManager::CurrentTime() - Minute, lastFreeForAd));
        RunUntil([] { return Lobby() && Lobby()->IsShown(); });
    }

    static Ref<LobbyScreenUI> Lobby() { return Screens().GetScreen<LobbyScreenUI>(); }
    static UIController& Screens() { return *Global::UIController(); }
    // Dereferences the lobby without a check, so it can be used only after OpenLobby.
    static SceneObject& Counter(std::string_view path) {
        return Named(Lobby()->Object(), "Energy/" + std::string(path));
    }

    /// The energy popup, once it has popped in.
    Ref<BuyEnergyPopup> Open() {
        host.Tap(Counter("Shop"));
        host.Wait(0.5);
        const Ref<BuyEnergyPopup> popup = Screens().GetScreen<BuyEnergyPopup>();
        // A helper that returns a value cannot use ASSERT, so a popup that failed to open is
        // reported here and the test goes on.
        EXPECT_TRUE(popup && popup->IsShown());
        return popup;
    }

    static std::string TextOf(SceneObject& object) { return object.Find<Label>()->Text(); }

    /// The amounts that the rewards popup shows, or none without one.
    static std::optional<std::vector<std::string>> RewardsShown() {
        const Ref<RewardsPopupUI> rewards = Screens().GetScreen<RewardsPopupUI>();
        // A missing popup gives nullopt and a popup without cells an empty list, so a test can
        // tell the two apart.
        if (!rewards) return std::nullopt;
        std::vector<std::string> amounts;
        for (const Ref<CurrencyRewardContentUI>& cell :
             rewards->Object().FindAllInChildren<CurrencyRewardContentUI>())
            amounts.push_back(TextOf(Named(cell->Object(), "Amount")));
        return amounts;
    }
};

TEST_F(EnergyViewTest, TheCounterShowsTheMaximumAndCountsDownToTheNextUnitOnlyBelowIt) {
    OpenLobby(30, 0);
    EXPECT_EQ(TextOf(Counter("Amount")) + "/" + TextOf(Counter("Max")), "30/30");
    EXPECT_FALSE(Counter("Timer").IsActive());

    // Below the maximum, the first unit takes a whole interval from the spending.
    ASSERT_TRUE(energy.Spend(5));
    // The counter's objects are read after a frame has run, so that it has had a chance to react
    // to the spending.
    host.RunFrames();
    EXPECT_TRUE(Counter("Timer").IsActive());
    EXPECT_THAT(TextOf(Counter("Timer/Time")), MatchesRegex("10:00|09:59"));
    host.MoveClock(4 * Minute + 30);
    host.RunFrames();
    EXPECT_THAT(TextOf(Counter("Timer/Time")), MatchesRegex("05:30|05:29"));

    // 25 and 5 make 30 again. The four and a half minutes that passed are less than an interval,
    // so no unit came in on its own.
    energy.Add(5);
    host.Wait(0.5);
    EXPECT_EQ(TextOf(Counter("Amount")), "30");
    EXPECT_FALSE(Counter("Timer").IsActive());
}

TEST_F(EnergyViewTest, TheCounterCountsTheUnfinishedIntervalOnFromTheLastUnit) {
    // Taken before the lobby opens, to match the timestamp that OpenLobby writes into the save.
    const std::int64_t counted = TimeManager::CurrentTime() - Minute;
    OpenLobby(12, 0);
    // Formats the time left at the moment of the check, so the expected text moves along with the
    // clock.
    const auto until = [](std::int64_t due) {
        return TimeManager::GetStringFromRemainingTime(due - TimeManager::CurrentTime());
    };
    EXPECT_EQ(TextOf(Counter("Timer/Time")), until(counted + 10 * Minute));
    // With the minute before the start, ten and a half minutes have been counted: one unit, 12 to
    // 13, and 30 seconds carried over. The next unit is therefore due 20 minutes after `counted`,
    // not ten minutes after the last one arrived.
    Pass(9 * Minute + 30);
    host.Wait(0.5);
    EXPECT_EQ(TextOf(Counter("Amount")), "13");
    EXPECT_EQ(TextOf(Counter("Timer/Time")), until(counted + 20 * Minute));
}

TEST_F(EnergyViewTest, TheFreeEnergyComesBackOneTickAfterItsIntervalHasRunOut) {
    OpenLobby(0, 0);
    Save().EnergyData().ResetLastFreeReceiptAdvertising();
    const std::int64_t due = TimeManager::CurrentTime() + FreeInterval;
    // Stops three seconds short of the due time, since opening the popup takes half a second and
    // the countdown must still be running then.
    host.MoveClock(FreeInterval - 3);
    const Ref<BuyEnergyPopup> popup = Open();
    SceneObject& timer = Named(popup->Object(), "Timer");
    SceneObject& free = Named(popup->Object(), "Free");
    EXPECT_EQ(TextOf(Named(popup->Object(), "ForGems")) + " " + TextOf(Named(popup->Object(), "ForVideo")) +
                  " " + TextOf(Named(popup->Object(), "Price")),
              "30 10 60");

    // The bound is inclusive: at the due second itself the timer still reads 00:00 and the video
    // stays hidden, and they swap on the following tick. At most three seconds are left, so a
    // single digit after "00:0" is enough.
    while (TimeManager::CurrentTime() <= due) {
        ASSERT_TRUE(timer.IsActive());
        ASSERT_FALSE(free.IsActive());
        ASSERT_EQ(TextOf(Named(timer, "Time")), Format("00:0{0}", due - TimeManager::CurrentTime()));
        host.RunFrames();
    }
    EXPECT_FALSE(timer.IsActive());
    EXPECT_TRUE(free.IsActive());
}

TEST_F(EnergyViewTest, TheVideoGivesItsEnergyAndStartsTheCountdownAndANewPlayerMayWatchAtOnce) {
    // A last receipt of 0 lies far more than an hour back, which makes the video available at
    // once.
    OpenLobby(0, 0);
    const Ref<BuyEnergyPopup> popup = Open();
    SceneObject& timer = Named(popup->Object(), "Timer");
    ASSERT_TRUE(Named(popup->Object(), "Free").IsActive());
    EXPECT_FALSE(timer.IsActive());

    host.Tap(Named(popup->Object(), "Free"));
    EXPECT_EQ(energy.GetAmount(), 10);
    const std::int64_t watched = Save().EnergyData().LastFreeReceiptForAd();
    EXPECT_NEAR(watched, TimeManager::CurrentTime(), 1);
    // The receipt must already be in the stored save, or a restart would bring the free video back
    // early.
    EXPECT_THAT(Stored(), HasSubstr(Format(R"("lastFreeReceiptForAd":{0})", watched)));
    EXPECT_TRUE(timer.IsActive());
    EXPECT_FALSE(Named(popup->Object(), "Free").IsActive());
    // A full hour is written with an hours part, which is dropped one second later.
    EXPECT_THAT(TextOf(Named(timer, "Time")), MatchesRegex("01:00:00|59:59"));
    host.Wait(0.5);
    EXPECT_THAT(RewardsShown(), testing::Optional(ElementsAre("10")));
}

TEST_F(EnergyViewTest, GemsBuyEnergyOnlyWhenTheyCoverThePrice) {
    // 119 gems are one short of two purchases: the first leaves 59, which no longer covers 60. The
    // energy goes from 3 to 33, so a purchase may exceed the maximum of 30.
    OpenLobby(3, 0, 119);
    const Ref<BuyEnergyPopup> popup = Open();
    host.Tap(Named(popup->Object(), "Buy"));
    EXPECT_EQ(energy.GetAmount(), 33);
    EXPECT_EQ(GetAmount(ECurrencyType::Hard), 59);
    host.Wait(0.5);
    EXPECT_THAT(RewardsShown(), testing::Optional(ElementsAre("30")));
    // The first popup has to be gone, or the last check could not tell it from one opened by the
    // refused purchase.
    Screens().HideScreen<RewardsPopupUI>();
    host.Wait(0.5);

    host.Tap(Named(popup->Object(), "Buy"));
    host.Wait(0.5);
    EXPECT_EQ(energy.GetAmount(), 33);
    EXPECT_EQ(GetAmount(ECurrencyType::Hard), 59);
    EXPECT_EQ(RewardsShown(), std::nullopt);
}

}  // namespace

}  // namespace Tests
