/*
 * Plays the auto-patrol popups the way a player would, by taps and passing time, and checks the
 * texts, cards, buttons and balances that result. The fixture writes cut-down layouts for the
 * screens involved. A test first calls OpenLobby, which starts the game and back-dates the patrol,
 * and then Open, which taps the patrol button and hands back the popup. Claims and quick patrols
 * open a rewards popup over it, which TakeRewardsPopup reads and closes before the next tap. The
 * last test runs twice, once for each quick patrol button, with too little energy.
 */
#include "GameAssets/Scripts/Ads/RewardedButton.h"
#include "GameAssets/Scripts/Rewards/RewardContents/CurrencyRewardContentUI.h"
#include "GameAssets/Scripts/UI/AutoPatrolPopUp/AutoPatrolPopUpUI.h"
#include "GameAssets/Scripts/UI/AutoPatrolPopUp/AutoPatrolRatesPerHourPopUpUI.h"
#include "GameAssets/Scripts/UI/Screens/BuyEnergyPopup.h"
#include "GameAssets/Scripts/UI/Screens/LobbyScreenUI.h"
#include "GameAssets/Scripts/UI/Screens/RewardsPopupUI.h"
#include "GameAssets/Scripts/UI/UIController.h"
#include "Tests/Support/TimedFeaturesTest.h"

namespace Tests {

namespace {

using testing::MatchesRegex;

/// A lobby of nothing but the patrol button, and the two patrol popups of the test's own, over the timed
/// features' small rates: at one normal stage won an hour pays 10 coins, at two 100 coins, 2 blueprints and a
/// sure hero point; one elite stage adds a coin an hour.
class AutoPatrolViewTest : public TimedFeaturesTest {
protected:
    // Button and Text are small templates that the later layouts pull in by name. In the layouts a
    // dot stands for the object that carries the component, and a path such as Energy/Price leads
    // to a nested child. The names given here are the ones the tests pass to Named, so both must
    // change together.
    AutoPatrolViewTest() {
        Write("Button", "{Rect: {size: [fill, 100]}, Image: {takesPointer: true}, ButtonUI: {}}");
        Write("Text", "{Rect: {size: [fill, 50]}, Label: {}}");
        Write("Screens/LobbyScreenUI", R"(
use: Templates/UI/Screen
LobbyScreenUI: {pageButtons: [], settingsButton: Settings}
children:
  - {name: Settings, use: Button, Rect: {anchor: TopRight, size: 100}}
  - name: Patrol
    use: Button
    Rect: {anchor: TopLeft, size: 120}
    AutoPatrolButton: {button: ., alert: .}
    AlertDotUI: {alertPoint: Dot}
    children: [{name: Dot, active: false}])");
        // Video is named twice, as the reward button and as its controller, because RewardedButton
        // and QuickPatrolButton sit on the same object.
        Write("Screens/AutoPatrolPopUpUI", R"(
use: Templates/UI/Popup
AutoPatrolPopUpUI: {closeButtons: [Close], claimButton: Claim, quickPatrolEnergyButton: Energy,
                    quickPatrolRewardButton: Video, ratesButton: Rates, quickPatrolButtonController: Video,
                    normalStageText: Normal, eliteStageText: Elite, currencyRateOfChangeText: SoftRate,
                    randomRateOfChangeText: TurretRate, patrolTimeText: Time, quickPatrolTimesLeftText: Uses,
                    quickPatrolEnergyPriceText: Energy/Price, content: Cards}
set:
  Body:
    children:
      - {name: Time, use: Text}
      - {name: Normal, use: Text}
      - {name: Elite, use: Text}
      - {name: SoftRate, use: Text}
      - {name: TurretRate, use: Text}
      - {name: Rates, use: Button}
      - {name: Cards, Rect: {size: [fill, 100]}, HorizontalLayout: {}}
      - {name: Claim, use: Button}
      - {name: Uses, use: Text}
      - {name: Energy, use: Button, children: [{name: Price, Label: {}}]}
      - name: Video
        Rect: {size: [fill, 100]}
        Image: {takesPointer: true}
        RewardedButton: {placement: ad_rewarded_quick_patrol, manualVideoStart: true, loadingStateObject: Loading,
                         readyStateObject: Ready}
        QuickPatrolButton: {buttonLockedPanel: Locked}
        children: [{name: Loading}, {name: Ready}, {name: Locked}])");
        Write("Row", R"(
HourRateItem_AutoPatrolRatesHour: {normalRatesText: Normal, eliteRatesText: Elite}
children: [{name: Normal, Label: {}}, {name: Elite, Label: {}}])");
        // The three rates share the Row template. The hero point row alone turns on
        // isRateInPercent, so it reads "101%" where the others show plain amounts.
        Write("Screens/AutoPatrolRatesPerHourPopUpUI", R"(
use: Templates/UI/Popup
AutoPatrolRatesPerHourPopUpUI: {closeButtons: [Close], normalStageText: Normal, eliteStageText: Elite,
                                softItem: Soft, randomTurretItem: Blueprints, heroPointItem: HeroPoints}
set:
  Body:
    children:
      - {name: Normal, use: Text}
      - {name: Elite, use: Text}
      - {name: Soft, use: Row}
      - {name: Blueprints, use: Row}
      - {name: HeroPoints, use: Row, HourRateItem_AutoPatrolRatesHour: {isRateInPercent: true}})");
        // One label serves all the text fields and the timer group as well, since the tests ask no
        // more of this popup than whether it opens.
        Write("Screens/BuyEnergyPopup", R"(
use: Templates/UI/Popup
BuyEnergyPopup: {closeButtons: [Close], energyAmountForHardText: Text, energyAmountForFreeText: Text,
                 hardPriceText: Text, freeTimerGroup: Text, freeTimerText: Text, buyButton: Buy, rewardedButton: Free}
set:
  Body:
    children:
      - {name: Text, use: Text}
      - {name: Buy, use: Button}
      - name: Free
        Image: {takesPointer: true}
        RewardedButton: {placement: ad_rewarded_free_energy, loadingStateObject: Loading, readyStateObject: Ready}
        children: [{name: Loading}, {name: Ready}])");
        Write("Cell",
              "{CurrencyRewardContentUI: {valueText: Amount}, children: [{name: Amount, Label: {}}]}");
        // The listed reward kinds share one cell, so Cards can read the amounts in the same way
        // whatever was won.
        Write("Configs/RewardContents", R"(
rewardsPairs:
  - {rewardType: Currency, currency: Soft, rewardContentUI: Cell}
  - {rewardType: Currency, currency: HeroPoints, rewardContentUI: Cell}
  - {rewardType: RandomTurretBlueprint, rewardContentUI: Cell}
  - {rewardType: Experience, rewardContentUI: Cell}
  - {rewardType: Chip, rewardContentUI: Cell})");
    }

    /// Opens the lobby with the patrol counted up to that many seconds ago, and nothing gathered.
    void OpenLobby(double secondsAgo, std::string_view more = R"("completedLevels":1)") {
        // Both timestamps start at the present, so nothing is gathered while the game loads. The
        // text in "more" is pasted in as further members of the JSON object, which is how a test
        // sets its counts of stages won.
        Start(Format(
            R"({"isFirstLevelCompleted":true,"isPremium":true,{0},"autoPatrolData":{"LastPatrolTimestamp":{1},
                         "LastQuickPatrolResetTimestamp":{1}}})",
            more, TimeManager::CurrentTime()));
        // The screen may not exist yet in the first frames, so its presence is tested before
        // IsShown.
        RunUntil([] {
            return Screens().GetScreen<LobbyScreenUI>() && Screens().GetScreen<LobbyScreenUI>()->IsShown();
        });
        // Set after loading, so that the time spent on it does not count towards the patrol. A
        // negative argument puts the start into the future, which the test of a clock set back
        // uses.
        Save().AutoPatrolData().LastPatrolTimestamp =
            TimeManager::CurrentTime() - static_cast<std::int64_t>(secondsAgo);
    }

    /// The one that the patrol button opens, once it has popped in.
    Ref<AutoPatrolPopUpUI> Open() {
        host.Tap(Named(Screens().GetScreen<LobbyScreenUI>()->Object(), "Patrol"));
        host.Wait(0.5);
        const Ref<AutoPatrolPopUpUI> popup = Screens().GetScreen<AutoPatrolPopUpUI>();
        // An EXPECT and not an ASSERT, because GoogleTest's fatal assertions return without a
        // value and cannot be used in a function that returns one.
        EXPECT_TRUE(popup && popup->IsShown());
        return popup;
    }

    static UIController& Screens() { return *Global::UIController(); }

    // The dot is inactive in the layout, so finding it active means that the alert has lit it.
    static bool IsDotLit() {
        return Named(Screens().GetScreen<LobbyScreenUI>()->Object(), "Patrol/Dot").IsActive();
    }

    static std::string TextOf(const Ref<AutoPatrolPopUpUI>& popup, std::string_view path) {
        return Named(popup->Object(), path).Find<Label>()->Text();
    }

    static bool IsInteractable(const Ref<AutoPatrolPopUpUI>& popup, std::string_view path) {
        return Named(popup->Object(), path).Find<ButtonUI>()->Interactable();
    }

    /// The amounts on the cards of a list, in order.
    static std::vector<std::string> Cards(SceneObject& list) {
        // Searches everything below the given object, so it serves the patrol popup's card row and
        // the whole rewards popup alike.
        std::vector<std::string> amounts;
        for (const Ref<CurrencyRewardContentUI>& cell : list.FindAllInChildren<CurrencyRewardContentUI>())
            amounts.push_back(Named(cell->Object(), "Amount").Find<Label>()->Text());
        return amounts;
    }

    /// What the rewards popup shows, after which it is closed.
    std::vector<std::string> TakeRewardsPopup() {
        host.Wait(0.5);
        const Ref<RewardsPopupUI> rewards = Screens().GetScreen<RewardsPopupUI>();
        // A marker in place of a failure: the caller's ElementsAre then fails at its own line and
        // prints these words.
        if (!rewards) return {"no rewards popup"};
        std::vector<std::string> shown = Cards(rewards->Object());
        rewards->Hide();
        // Lets the popup close, so that the next tap lands on the patrol popup and not on this
        // one.
        host.Wait(0.5);
        return shown;
    }
};

TEST_F(AutoPatrolViewTest, TheTimerRunsUpToTheMaximumWhereTheDotLightsUntilTheClaim) {
    // Five seconds short of the eight-hour maximum. The pattern accepts 07:59:55 to 07:59:59, as
    // some time goes by while the popup opens.
    OpenLobby(8 * Hour - 5);
    EXPECT_FALSE(IsDotLit());
    const Ref<AutoPatrolPopUpUI> popup = Open();
    EXPECT_THAT(TextOf(popup, "Time"), MatchesRegex("Patrol Time: 07:59:5[5-9]"));

    host.MoveClock(5);
    host.RunFrames(3);
    EXPECT_EQ(TextOf(popup, "Time"), "Max auto-patrol time reached!");
    EXPECT_TRUE(IsDotLit());
    // A further day must add nothing. The cards stay at 80, eight hours at 10 coins, where an
    // uncapped patrol would have reached 320.
    Pass(Day);
    EXPECT_TRUE(IsDotLit());
    EXPECT_THAT(Cards(Named(popup->Object(), "Cards")), ElementsAre("80"));

    // The dot is checked straight after the tap, with no frame between, so the claim itself has to
    // put it out. The timer then counts from zero again, a few seconds having passed by the time
    // it is read.
    host.Tap(Named(popup->Object(), "Claim"));
    EXPECT_FALSE(IsDotLit());
    EXPECT_THAT(TakeRewardsPopup(), ElementsAre("80"));
    EXPECT_EQ(GetAmount(ECurrencyType::Soft), 80);
    EXPECT_THAT(TextOf(popup, "Time"), MatchesRegex("Patrol Time: 00:00:0[0-9]"));
}

TEST_F(AutoPatrolViewTest, CardsComeWithTheFirstWholeHourAndGoWithTheClaim) {
    // At 50 minutes no whole hour is complete, so there is no card and the claim is locked. Ten
    // minutes more make exactly one hour and 10 coins.
    OpenLobby(50 * Minute);
    const Ref<AutoPatrolPopUpUI> popup = Open();
    SceneObject& cards = Named(popup->Object(), "Cards");
    EXPECT_THAT(Cards(cards), IsEmpty());
    EXPECT_FALSE(IsInteractable(popup, "Claim"));

    Pass(10 * Minute);
    EXPECT_THAT(Cards(cards), ElementsAre("10"));
    EXPECT_TRUE(IsInteractable(popup, "Claim"));
    // Two log lines, one for the count at opening and one for the first whole hour, show that the
    // cards are refreshed when the count of hours changes and not in each frame.
    EXPECT_THAT(TakeLog("Новый полный час"), ElementsAre(HasSubstr("0h"), HasSubstr("1h")));
    Pass(Hour);
    EXPECT_THAT(Cards(cards), ElementsAre("20"));

    host.Tap(Named(popup->Object(), "Claim"));
    // Checked right after the tap and again once the rewards popup has closed, so a late refresh
    // cannot bring the claimed cards back.
    EXPECT_THAT(Cards(cards), IsEmpty());
    EXPECT_FALSE(IsInteractable(popup, "Claim"));
    EXPECT_THAT(TakeRewardsPopup(), ElementsAre("20"));
    EXPECT_THAT(Cards(cards), IsEmpty());
    EXPECT_FALSE(IsInteractable(popup, "Claim"));
}

TEST_F(AutoPatrolViewTest, AClockSetBackShowsNoTimeRatherThanANegativeOneAndNothingToClaim) {
    // The patrol starts two hours ahead of the clock, so the elapsed time is negative. It must be
    // treated as zero in the text, the cards, the claim button and the dot.
    OpenLobby(-2 * Hour);
    const Ref<AutoPatrolPopUpUI> popup = Open();
    EXPECT_EQ(TextOf(popup, "Time"), "Patrol Time: 00:00:00");
    EXPECT_THAT(Cards(Named(popup->Object(), "Cards")), IsEmpty());
    EXPECT_FALSE(IsInteractable(popup, "Claim"));
    EXPECT_FALSE(IsDotLit());
}

TEST_F(AutoPatrolViewTest, BothPopupsShowTheRatesOfEachModesOwnCountOfStagesWon) {
    // Two normal stages pay 100 coins an hour and one elite stage pays 1. The patrol popup shows
    // the sum, 101/h, while the rates popup shows the two parts side by side.
    OpenLobby(0, R"("completedLevels":2,"completedEliteLevels":1)");
    const Ref<AutoPatrolPopUpUI> popup = Open();
    EXPECT_EQ(TextOf(popup, "Normal"), "Normal Stage 2");
    EXPECT_EQ(TextOf(popup, "Elite"), "Elite Stage 1");
    EXPECT_EQ(TextOf(popup, "SoftRate"), "101/h");
    EXPECT_EQ(TextOf(popup, "TurretRate"), "2/h");

    host.Tap(Named(popup->Object(), "Rates"));
    host.Wait(0.5);
    const Ref<AutoPatrolRatesPerHourPopUpUI> rates = Screens().GetScreen<AutoPatrolRatesPerHourPopUpUI>();
    ASSERT_TRUE(rates);
    const auto text = [&](std::string_view path) {
        return Named(rates->Object(), path).Find<Label>()->Text();
    };
    EXPECT_EQ(text("Normal"), "Normal Stage 2");
    EXPECT_EQ(text("Elite"), "Elite Stage 1");
    EXPECT_EQ(text("Soft/Normal") + " " + text("Soft/Elite"), "100 1");
    EXPECT_EQ(text("Blueprints/Normal") + " " + text("Blueprints/Elite"), "2 0");
    // The percentage is not cut off at 100.
    EXPECT_EQ(text("HeroPoints/Normal") + " " + text("HeroPoints/Elite"), "101% 0%");
}

TEST_F(AutoPatrolViewTest, AfterTheThirdEnergyQuickPatrolTheVideoOneTakesItsPlace) {
    OpenLobby(0, R"("completedLevels":1,"completedEliteLevels":1)");
    // Must cover three quick patrols at 5 energy each. The 15 left at the end means that the test
    // begins with 30.
    energy.Add(20);
    const Ref<AutoPatrolPopUpUI> popup = Open();
    SceneObject& withEnergy = Named(popup->Object(), "Energy");
    SceneObject& withVideo = Named(popup->Object(), "Video");
    EXPECT_EQ(TextOf(popup, "Energy/Price"), "<sprite=0>5");

    // Stages of both modes are won, so an hour pays 10 + 1 coins, and a quick patrol pays fifty
    // times that, 550. TakeRewardsPopup closes the rewards each time, which frees the button for
    // the next round.
    for (const char* left : {"Quick Patrols: 3/3", "Quick Patrols: 2/3", "Quick Patrols: 1/3"}) {
        EXPECT_TRUE(withEnergy.IsActive());
        EXPECT_FALSE(withVideo.IsActive());
        EXPECT_EQ(TextOf(popup, "Uses"), left);
        host.Tap(withEnergy);
        EXPECT_THAT(TakeRewardsPopup(), ElementsAre("550", "5", "1"));
    }
    // The two kinds have separate allowances: with the three energy uses gone the text switches to
    // the video count, still at 5/5.
    EXPECT_FALSE(withEnergy.IsActive());
    EXPECT_TRUE(withVideo.IsActive());
    EXPECT_EQ(TextOf(popup, "Uses"), "Quick Patrol: 5/5");
    EXPECT_EQ(energy.GetAmount(), 15);
    EXPECT_EQ(GetAmount(ECurrencyType::Soft), 3 * 550);
}

TEST_F(AutoPatrolViewTest, AVideoQuickPatrolTakesEnergyAndAUseAndLocksOnceTheUsesAreGone) {
    OpenLobby(0);
    energy.Add(20);
    // Set before the popup opens, so that it comes up with the video button in place from the
    // start.
    Save().AutoPatrolData().QuickPatrolEnergyUsesLeft = 0;
    const Ref<AutoPatrolPopUpUI> popup = Open();
    SceneObject& withVideo = Named(popup->Object(), "Video");
    SceneObject& locked = Named(withVideo, "Locked");
    // Taps four times, at 5, 4, 3 and 2 uses left, and so spends 20 of the 30 energy. With no
    // elite stage won, the reward is fifty times 10 coins and has no third card.
    for (int use = 5; use > 1; --use) {
        EXPECT_EQ(TextOf(popup, "Uses"), Format("Quick Patrol: {0}/5", use));
        EXPECT_TRUE(IsInteractable(popup, "Video"));
        EXPECT_FALSE(locked.IsActive());
        host.Tap(withVideo);
        EXPECT_THAT(TakeRewardsPopup(), ElementsAre("500", "5"));
    }
    EXPECT_EQ(energy.GetAmount(), 10);

    // Takes the last use directly, without paying. The 10 energy left would cover another patrol,
    // so the lock that follows can come only from the missing uses.
    patrol.OnQuickPatrolCollected();
    host.RunFrames();
    EXPECT_EQ(TextOf(popup, "Uses"), "Quick Patrol: 0/5");
    EXPECT_FALSE(IsInteractable(popup, "Video"));
    EXPECT_TRUE(locked.IsActive());
    // A tap on the locked button must do nothing: no rewards open and the energy stays at 10.
    host.Tap(withVideo);
    host.Wait(0.5);
    EXPECT_FALSE(Screens().GetScreen<RewardsPopupUI>());
    EXPECT_EQ(energy.GetAmount(), 10);
}

struct ShortCase {
    const char* name;
    // Decides which button the popup offers: with 3 left it is the energy one, with 0 the video
    // one.
    int energyUsesLeft;
    const char* button;

    // GoogleTest finds this by argument-dependent lookup and prints the name, where it would
    // otherwise dump the bytes of the struct.
    friend void PrintTo(const ShortCase& shortCase, std::ostream* stream) { *stream << shortCase.name; }
};

// Adds a parameter to the existing fixture, so the layouts and helpers above are shared and not
// written again.
class ShortEnergyTest : public AutoPatrolViewTest, public testing::WithParamInterface<ShortCase> {};

TEST_P(ShortEnergyTest, OpensTheEnergyPopupAndTakesNothing) {
    OpenLobby(0);
    // Leaves exactly 4, one below the price of 5, whatever the fixture began with.
    energy.Spend(energy.GetAmount() - 4);
    Save().AutoPatrolData().QuickPatrolEnergyUsesLeft = GetParam().energyUsesLeft;
    const Ref<AutoPatrolPopUpUI> popup = Open();
    host.Tap(Named(popup->Object(), GetParam().button));
    host.Wait(0.5);
    EXPECT_TRUE(Screens().GetScreen<BuyEnergyPopup>());
    EXPECT_FALSE(Screens().GetScreen<RewardsPopupUI>());
    EXPECT_EQ(energy.GetAmount(), 4);
    // Neither allowance may shrink, since the patrol did not take place.
    EXPECT_EQ(patrol.GetQuickPatrolEnergyUsesLeft(), GetParam().energyUsesLeft);
    EXPECT_EQ(patrol.GetQuickPatrolUsesLeft(), 5);
}

// The last argument names the runs after their cases instead of by index. GoogleTest accepts only
// letters, digits and underscores in such names.
INSTANTIATE_TEST_SUITE_P(QuickPatrols, ShortEnergyTest,
                         testing::Values(ShortCase{"WithEnergy", 3, "Energy"},
                                         ShortCase{"WithAVideo", 0, "Video"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace Tests
