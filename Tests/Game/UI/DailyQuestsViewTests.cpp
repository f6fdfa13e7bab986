#include "Engine/UI/Slider.h"
#include "GameAssets/Scripts/Ads/RewardedButton.h"
#include "GameAssets/Scripts/UI/Screens/DailyQuestsPopup.h"
#include "GameAssets/Scripts/UI/Screens/RewardsPopupUI.h"
#include "GameAssets/Scripts/UI/UIController.h"
#include "Tests/Support/TimedFeaturesTest.h"

namespace Tests {

namespace {

/// What a row shows.
struct RowLook {
    std::string description;
    std::optional<std::string> progress;  // None while the text is hidden.
    float bar = 0;
    bool claimShown = false;
    bool claimInteractable = false;
    bool doneShown = false;

    bool operator==(const RowLook&) const = default;
    friend void PrintTo(const RowLook& look, std::ostream* stream) {
        *stream << look.description << ": " << look.progress.value_or("-") << ", bar " << look.bar
                << ", claim " << look.claimShown << look.claimInteractable << ", done " << look.doneShown;
    }
};

/// The quests popup and a row of the test's own, over a pool of quests that all count won stages.
class DailyQuestsViewTest : public TimedFeaturesTest {
protected:
    DailyQuestsViewTest() {
        std::string pool;
        for (const auto& [name, id, target, hard] :
             std::vector<std::tuple<const char*, int, int, int>>{{"Claimed", 1, 5, 1},
                                                                 {"Half", 2, 5, 2},
                                                                 {"Ready", 3, 2, 7},
                                                                 {"Also", 4, 5, 4},
                                                                 {"Most", 5, 4, 5},
                                                                 {"Fresh", 6, 9, 6},
                                                                 {"Over", 7, 5, 8}}) {
            pool += Format(
                "{0}: {id: {1}, description: {0}, probabilityWeight: 1, target: {2}, reward: {Currency: "
                "Hard, "
                "Amount: {3}}, eventTracker: {type: CompleteLevelEventTracker}}\n",
                name, id, target, hard);
        }
        Write("Quests", pool);
        Write("Parameters/DailyQuestsParameters",
              "{maxQuests: 3, quests: [Quests.Claimed, Quests.Half, Quests.Ready, Quests.Also, Quests.Most, "
              "Quests.Fresh, Quests.Over]}");
        Write("Configs/RewardContents", R"(
rewardsPairs: [{rewardType: Currency, currency: Hard, rewardContentUI: Cell}])");
        Write("Cell",
              "{CurrencyRewardContentUI: {valueText: Amount}, children: [{name: Amount, Label: {}}]}");
        Write("Row", R"(
Rect: {size: [fill, 150]}
DailyQuestContentUI: {rewardRoot: Reward, descriptionText: Description, progressBar: Bar, progressText: Count,
                      progressTextFormat: "{0} of {1}", claimButtonPivot: Side, claimButton: Claim,
                      completedStateObject: Done}
children:
  - {name: Reward, Rect: {anchor: Left, size: 100}}
  - {name: Description, Label: {}}
  - {name: Bar, Slider: {fill: Fill}, children: [{name: Fill, Rect: {}}]}
  - {name: Count, Label: {}}
  - {name: Side, Rect: {anchor: Right, size: [200, 120]}, children: [{name: Claim, Image: {takesPointer: true}, ButtonUI: {}}]}
  - {name: Done})");
        Write("Screens/DailyQuestsPopup", R"(
use: Templates/UI/Popup
DailyQuestsPopup: {closeButtons: [Close], dailyQuestUIPrefab: Row, scrollView: List, timerText: Time,
                   timerObjects: [Caption], resetButton: Reroll, emptyStateObject: Empty}
set:
  Body:
    children:
      - {name: Caption, Label: {text: New tasks in}}
      - {name: Time, Label: {}}
      - {name: Empty, Label: {}}
      - name: List
        use: Templates/UI/ScrollList
        Rect: {size: [fill, 1100]}
        set: {Content: {VerticalLayout: {}}}
      - name: Reroll
        Rect: {size: [400, 120]}
        Image: {takesPointer: true}
        RewardedButton: {placement: ad_rewarded_reset_daily_tasks, loadingStateObject: Loading, readyStateObject: Ready}
        children: [{name: Loading}, {name: Ready}])");
    }

    /// Today's list of those quests, in this order, each as {"id":1,...}; the player pays no videos.
    void StartWith(std::string_view progressDatas, bool isViewed = false) {
        Start(Format(R"({"isFirstLevelCompleted":true,"isPremium":true,"currenciesData":{"Hard":0},
                         "dailyQuestsData":{"lastDateInGame":{0},"progressDatas":[{1}],"isNewQuestsViewed":{2}}})",
                     TimeManager::CurrentDate(), progressDatas, isViewed));
    }

    /// The one that the lobby's tasks button opens, once it has popped in.
    Ref<DailyQuestsPopup> Open(bool isHaveClaimButton = true) {
        quests.ShowPopup(isHaveClaimButton);
        host.Wait(0.5);
        const Ref<DailyQuestsPopup> popup = Global::UIController()->GetScreen<DailyQuestsPopup>();
        EXPECT_TRUE(popup && popup->IsShown());
        return popup;
    }

    static SceneObject& Content(const Ref<DailyQuestsPopup>& popup) {
        return Named(popup->Object(), "List/Content");
    }

    /// The rows as they stand in the list; those that are going have gone.
    static std::vector<Ref<SceneObject>> Rows(const Ref<DailyQuestsPopup>& popup) {
        std::vector<Ref<SceneObject>> rows;
        for (std::size_t i = 0; i < Content(popup).ChildCount(); ++i)
            rows.emplace_back(Content(popup).Child(i));
        return rows;
    }

    static std::string Description(SceneObject& row) {
        return Named(row, "Description").Find<Label>()->Text();
    }

    static std::vector<std::string> Descriptions(const Ref<DailyQuestsPopup>& popup) {
        std::vector<std::string> descriptions;
        for (const Ref<SceneObject>& row : Rows(popup)) descriptions.push_back(Description(*row));
        return descriptions;
    }

    static SceneObject& Row(const Ref<DailyQuestsPopup>& popup, std::string_view description) {
        for (const Ref<SceneObject>& row : Rows(popup)) {
            if (Description(*row) == description) return *row;
        }
        throw std::runtime_error(Format("No row for {0}", description));
    }

    static RowLook LookOf(SceneObject& row) {
        SceneObject& count = Named(row, "Count");
        SceneObject& claim = Named(row, "Claim");
        return {.description = Description(row),
                .progress = count.IsActive() ? std::optional(count.Find<Label>()->Text()) : std::nullopt,
                .bar = Named(row, "Bar").Find<Slider>()->Value(),
                .claimShown = claim.IsActive(),
                .claimInteractable = claim.IsActive() && claim.Find<ButtonUI>()->Interactable(),
                .doneShown = Named(row, "Done").IsActive()};
    }

    static SceneObject& Reroll(const Ref<DailyQuestsPopup>& popup) {
        return Named(popup->Object(), "Reroll");
    }
};

constexpr std::string_view Mixed = R"({"id":1,"progress":5,"isCompleted":true,"isClaimed":true},
    {"id":2,"progress":2},{"id":3,"progress":2,"isCompleted":true},{"id":4,"progress":2},{"id":5,"progress":3},
    {"id":6},{"id":7,"progress":7})";

TEST_F(DailyQuestsViewTest, RewardsToTakeComeFirstThenTheQuestsNearestTheirEndAndTheClaimedLast) {
    StartWith(Mixed);
    const Ref<DailyQuestsPopup> popup = Open();
    // Half and Also stand at 2 of 5 alike, and keep the order of the list.
    EXPECT_THAT(Descriptions(popup),
                ElementsAre("Ready", "Over", "Most", "Half", "Also", "Fresh", "Claimed"));
}

TEST_F(DailyQuestsViewTest, ARowShowsItsRewardAndProgressAndOnlyAnEarnedRewardCanBeClaimed) {
    StartWith(Mixed);
    const Ref<DailyQuestsPopup> popup = Open();
    EXPECT_EQ(LookOf(Row(popup, "Ready")), (RowLook{"Ready", "2 of 2", 1, true, true, false}));
    EXPECT_EQ(LookOf(Row(popup, "Half")), (RowLook{"Half", "2 of 5", 0.4f, true, false, false}));
    EXPECT_EQ(LookOf(Row(popup, "Fresh")), (RowLook{"Fresh", "0 of 9", 0, true, false, false}));
    // A save may hold more than the target: the bar stops at full, and the quest is not done for it.
    EXPECT_EQ(LookOf(Row(popup, "Over")), (RowLook{"Over", "7 of 5", 1, true, false, false}));
    EXPECT_EQ(LookOf(Row(popup, "Claimed")), (RowLook{"Claimed", std::nullopt, 1, false, false, true}));

    SceneObject& reward = Named(Row(popup, "Ready"), "Reward");
    ASSERT_EQ(reward.ChildCount(), 1u);
    EXPECT_EQ(Named(reward.Child(0), "Amount").Find<Label>()->Text(), "7");

    host.Tap(Named(Row(popup, "Half"), "Claim"));
    host.Wait(0.5);
    EXPECT_EQ(GetAmount(ECurrencyType::Hard), 0);
    EXPECT_FALSE(Global::UIController()->GetScreen<RewardsPopupUI>());
}

TEST_F(DailyQuestsViewTest, AClaimPaysShowsWhatWasPaidAndMovesTheRowDown) {
    StartWith(Mixed);
    const Ref<DailyQuestsPopup> popup = Open();
    host.Tap(Named(Row(popup, "Ready"), "Claim"));
    EXPECT_EQ(GetAmount(ECurrencyType::Hard), 7);
    EXPECT_TRUE(quests.GetDailyQuestTracker(*Asset::Load<DailyQuestConfig>("Quests.Ready"))->IsClaimed());
    EXPECT_EQ(LookOf(Row(popup, "Ready")), (RowLook{"Ready", std::nullopt, 1, false, false, true}));
    // The claimed ones keep the order in which they stood.
    EXPECT_THAT(Descriptions(popup),
                ElementsAre("Over", "Most", "Half", "Also", "Fresh", "Ready", "Claimed"));

    host.Wait(0.5);
    const Ref<RewardsPopupUI> rewards = Global::UIController()->GetScreen<RewardsPopupUI>();
    ASSERT_TRUE(rewards && rewards->IsShown());
    SceneObject& cells = rewards->Object().FindInChildren<ScrollView>()->Content().Object();
    ASSERT_EQ(cells.ChildCount(), 1u);
    EXPECT_EQ(Named(cells.Child(0), "Amount").Find<Label>()->Text(), "7");
}

TEST_F(DailyQuestsViewTest, WithoutClaimButtonsEveryRowStillShowsHowFarItHasCome) {
    StartWith(Mixed);
    const Ref<DailyQuestsPopup> popup = Open(false);
    for (const Ref<SceneObject>& row : Rows(popup)) {
        EXPECT_FALSE(Named(*row, "Side").IsActive()) << Description(*row);
    }
    EXPECT_TRUE(Named(Row(popup, "Claimed"), "Done").IsActive());
    EXPECT_EQ(LookOf(Row(popup, "Most")).progress, "3 of 4");
}

TEST_F(DailyQuestsViewTest, ANewListIsOfferedOnlyOnceEveryRewardIsTakenAndOnlyOnceADay) {
    StartWith(
        R"({"id":1,"progress":5,"isCompleted":true,"isClaimed":true},{"id":3,"progress":2,"isCompleted":true})",
        true);
    const Ref<DailyQuestsPopup> popup = Open();
    EXPECT_FALSE(Reroll(popup).IsActive());

    // Even a video that was paid for leaves a reward that waits to be taken where it is.
    Reroll(popup).Find<RewardedButton>()->Rewarded.Raise();
    EXPECT_THAT(Descriptions(popup), ElementsAre("Ready", "Claimed"));
    EXPECT_TRUE(quests.HasNotClaimedReward());

    host.Tap(Named(Row(popup, "Ready"), "Claim"));
    EXPECT_TRUE(Reroll(popup).IsActive());
    host.Wait(0.5);
    Global::UIController()->HideScreen<RewardsPopupUI>();
    host.Wait(0.5);

    host.Tap(Reroll(popup));
    host.RunFrames();
    ASSERT_EQ(Rows(popup).size(), 3u);
    for (const Ref<SceneObject>& row : Rows(popup)) {
        EXPECT_THAT(LookOf(*row).progress.value_or(""), testing::StartsWith("0 of ")) << Description(*row);
    }
    EXPECT_FALSE(Reroll(popup).IsActive());
    EXPECT_FALSE(quests.HasNotViewedNewQuests());
}

TEST_F(DailyQuestsViewTest, TheNextDayBringsItsListIntoTheOpenPopup) {
    StartWith(Mixed, true);
    const Ref<DailyQuestsPopup> popup = Open();
    Pass(Day);
    ASSERT_EQ(Rows(popup).size(), 3u);
    for (const Ref<SceneObject>& row : Rows(popup)) {
        EXPECT_THAT(LookOf(*row).progress.value_or(""), testing::StartsWith("0 of ")) << Description(*row);
    }
    EXPECT_FALSE(Reroll(popup).IsActive());
}

TEST_F(DailyQuestsViewTest, TheCountdownRunsToTheNextMidnight) {
    StartWith(Mixed);
    const Ref<DailyQuestsPopup> popup = Open();
    SceneObject& timer = Named(popup->Object(), "Time");
    // Half a second into the second that leaves 1 hour, 2 minutes and 6 seconds.
    const std::int64_t untilMidnight =
        (TimeManager::CurrentDate() + Day) * 1000 - TimeManager::CurrentMilliseconds();
    host.MoveClock(static_cast<double>(untilMidnight - 3725'500) / 1000);
    host.RunFrames();
    EXPECT_EQ(timer.Find<Label>()->Text(), "01:02:06");
    host.MoveClock(3600);
    host.RunFrames();
    EXPECT_EQ(timer.Find<Label>()->Text(), "02:06");
    EXPECT_EQ(Named(popup->Object(), "Caption").Find<Label>()->Text(), "New tasks in");
}

TEST_F(DailyQuestsViewTest, AnEmptyListSaysSo) {
    Start(Format(
        R"({"isFirstLevelCompleted":true,"dailyQuestsData":{"lastDateInGame":{0},"progressDatas":[{"id":99}]}})",
        TimeManager::CurrentDate()));
    const Ref<DailyQuestsPopup> popup = Open();
    EXPECT_THAT(Rows(popup), IsEmpty());
    EXPECT_TRUE(Named(popup->Object(), "Empty").IsActive());
}

TEST_F(DailyQuestsViewTest, TheDotShowsAListNotYetSeenAndAnyRewardWaitingToBeTaken) {
    Start(R"({"isFirstLevelCompleted":true})");
    const Ref<SceneObject> dot = CreateFrom("{CanvasGroup: {}, DailyQuestsAlertIndicator: {canvasGroup: .}}",
                                            {.parent = Global::UIController()->Object()});
    const auto isLit = [&] { return dot->Find<CanvasGroup>()->Alpha() == 1; };
    EXPECT_TRUE(isLit());

    const Ref<DailyQuestsPopup> popup = Open();
    EXPECT_FALSE(isLit());
    popup->Hide();
    host.Wait(0.5);

    EventBus::LevelCompleted.Raise(1);
    EXPECT_FALSE(isLit());
    for (int won = 1; won < 9 && !quests.HasNotClaimedReward(); ++won) EventBus::LevelCompleted.Raise(1);
    EXPECT_TRUE(isLit());
    for (const auto& quest : quests.QuestTrackers()) quest->ClaimReward();
    EXPECT_FALSE(isLit());

    Pass(Day);
    EXPECT_TRUE(isLit());
    quests.ResetQuestList();
    EXPECT_FALSE(isLit());
}

}  // namespace

}  // namespace Tests
