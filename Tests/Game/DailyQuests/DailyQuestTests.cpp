/*
 * Plays daily quests by raising the game's own events and reading the trackers that count them.
 * Quests are looked up by their data name in the current list, so the lookups follow the list when
 * it is rerolled. The later tests cover how a list is replaced, restored from a save or cut short
 * by a small pool.
 */
#include "Tests/Support/TimedFeaturesTest.h"

namespace Tests {

namespace {

class DailyQuestTest : public TimedFeaturesTest {
protected:
    // Looks the tracker up anew on each call, so after a reroll it gives the new one. The result
    // is empty for a quest that exists as data but is not in the current list.
    Ref<DailyQuestTracker> Quest(const char* name) {
        return quests.GetDailyQuestTracker(*Asset::Load<DailyQuestConfig>(Format("Quests.{0}", name)));
    }

    // Needs a quest of the current list, as the tracker is used without a check.
    int ProgressOf(const char* name) {
        int current = 0, max = 0;
        Quest(name)->GetProgress(current, max);
        return current;
    }
};

TEST_F(DailyQuestTest, EachQuestCountsItsOwnEventsUpToItsTarget) {
    Start();
    EXPECT_FALSE(Quest("Never"));
    EventBus::DailyQuestCompleted.Add(Forever,
                                      [](const DailyQuestConfig& quest) { Note(std::string(quest.Name())); });

    // Spending counts 300 + 50 = 350. The 100 gained in between and the spent energy leave it
    // unchanged.
    Spend(ECurrencyType::Soft, 300);
    Add(ECurrencyType::Soft, 100);
    Spend(ECurrencyType::Soft, 50);
    energy.Spend(5);
    EventBus::ItemUpgraded.Raise("Rifle", 2);
    EventBus::RWCompleted.Raise("ad_rewarded_flip");
    EventBus::RWCompleted.Raise("ad_rewarded_flip");
    EXPECT_THAT(
        (std::array{ProgressOf("Win"), ProgressOf("Spend"), ProgressOf("Upgrade"), ProgressOf("Watch")}),
        ElementsAre(0, 350, 1, 2));

    // 350 + 400 passes the target, so progress stops at 500. The second payment finds the quest
    // completed and must not announce it again.
    Spend(ECurrencyType::Soft, 400);
    Spend(ECurrencyType::Soft, 400);
    EXPECT_EQ(ProgressOf("Spend"), 500);
    EXPECT_THAT(TakeNotes(), ElementsAre("Spend"));
}

TEST_F(DailyQuestTest, ARewardIsPaidOnlyWhenEarnedAndOnlyOnce) {
    Start();
    // One win of the two needed, so the claim gives nothing and must not use up the later reward.
    EventBus::LevelCompleted.Raise(1);
    EXPECT_THAT(Quest("Win")->ClaimReward(), IsEmpty());
    EventBus::LevelCompleted.Raise(1);
    EXPECT_TRUE(quests.HasNotClaimedReward());

    // The claim returns what was paid. The repeat returns nothing, and the balance of 7 confirms a
    // single payment.
    EXPECT_EQ(Quest("Win")->ClaimReward().size(), 1);
    EXPECT_THAT(Quest("Win")->ClaimReward(), IsEmpty());
    EXPECT_EQ(GetAmount(ECurrencyType::Hard), 7);
    EXPECT_FALSE(quests.HasNotClaimedReward());
}

TEST_F(DailyQuestTest, AQuestStopsCountingWhenItIsCompleted) {
    Start();
    EventBus::LevelCompleted.Raise(1);
    // Counted after the first win, so the difference comes from the completion alone.
    const std::size_t counting = EventBase::CountAllListeners();
    EventBus::LevelCompleted.Raise(1);
    ASSERT_TRUE(Quest("Win")->IsReadyToClaim());
    // Its counter has left the bus, and the quest its counter.
    EXPECT_EQ(EventBase::CountAllListeners(), counting - 2);
}

TEST_F(DailyQuestTest, ARerollStartsOverAndTheOldCountersFallSilent) {
    Start();
    EventBus::LevelCompleted.Raise(1);
    const Ref<DailyQuestTracker> old = Quest("Win");
    quests.ResetQuestList();
    // The reference does not keep the tracker alive: it turns empty once the reroll has destroyed
    // it.
    EXPECT_FALSE(old);
    EXPECT_FALSE(quests.HasNotViewedNewQuests());
    EXPECT_TRUE(Save().DailyQuestsData().IsDailyQuestsWasReset());

    EventBus::LevelCompleted.Raise(1);
    // One, not two: the new tracker starts from zero and the win before the reroll is lost.
    EXPECT_EQ(ProgressOf("Win"), 1);
    Pass(Day);
    EXPECT_FALSE(Save().DailyQuestsData().IsDailyQuestsWasReset());
}

TEST_F(DailyQuestTest, TodaysSavedListGoesOnWithoutQuestsThatLeftThePool) {
    // Today's date keeps the saved list in force. Id 77 is in no pool, so it is dropped and its
    // completed state leaves no reward waiting. The second entry of id 1 is dropped as a
    // duplicate, which leaves one tracker.
    Start(Format(R"({"dailyQuestsData":{"lastDateInGame":{0},"progressDatas":[
        {"id":77,"isCompleted":true},{"id":1,"progress":1},{"id":1}]}})",
                 TimeManager::CurrentDate()));
    EXPECT_EQ(quests.QuestTrackers().size(), 1);
    EXPECT_FALSE(quests.HasNotClaimedReward());

    // The saved progress of 1 and this win complete the quest. A reroll stays closed while its
    // reward waits and opens with the claim.
    EventBus::LevelCompleted.Raise(1);
    EXPECT_FALSE(quests.IsResetQuestListAvailable());
    Quest("Win")->ClaimReward();
    EXPECT_TRUE(quests.IsResetQuestListAvailable());
}

TEST_F(DailyQuestTest, APoolThatIsTooSmallGivesFewerQuests) {
    // Written before the start because the pool is checked on loading. Two quests cannot fill
    // three places, and Never is not handed out, so Win remains alone.
    Write("Parameters/DailyQuestsParameters", "{maxQuests: 3, quests: [Quests.Never, Quests.Win]}");
    Start();
    EXPECT_EQ(quests.QuestTrackers().size(), 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("fewer than maxQuests")));
}

}  // namespace

}  // namespace Tests
