#include "Tests/Support/TimedFeaturesTest.h"

namespace Tests {

namespace {

/// What every timed feature shows when the clock has moved, at noon, by so many hours.
struct ClockCase {
    const char* name;
    double hours;
    int energy;  // From 10 of 30, at one in ten minutes.
    int patrolledHours;
    bool hasNewQuests;
    bool isDayOver;  // For all that lasts 24 hours: the free chest, the quick patrols, the daily offers.
    bool isWeekOver;
};

const ClockCase Cases[] = {
    {"AShortBreak", 0.9, 15, 0, false, false, false},
    {"JustBeforeMidnight", 11.99, 30, 8, false, false, false},
    {"JustAfterMidnight", 12.01, 30, 8, true, false, false},
    {"NextNoon", 24.01, 30, 8, true, true, false},
    {"ALongAbsence", 24 * 4000, 30, 8, true, true, true},
    {"SetBackAnHour", -1, 10, 0, false, false, false},
    {"SetBackAYear", -24 * 365, 10, 0, true, false, false},
};

class ClockTest : public TimedFeaturesTest, public testing::WithParamInterface<ClockCase> {};

TEST_P(ClockTest, EveryTimedFeatureFollows) {
    const ClockCase& expected = GetParam();
    Start();
    auto& chest = Save().StoreChestsData().WarriorChest;
    chest.ChangeLastRewardedChestTime(TimeManager::CurrentTime());
    patrol.CollectPatrolReward();
    patrol.OnQuickPatrolCollected();
    quests.SetNewQuestsViewed();

    Pass(expected.hours * Hour);
    patrol.UpdatePatrolledRewards();

    EXPECT_EQ(energy.GetAmount(), expected.energy);
    EXPECT_EQ(Save().AutoPatrolData().PatrolledHours, expected.patrolledHours);
    EXPECT_EQ(quests.HasNotViewedNewQuests(), expected.hasNewQuests);
    EXPECT_THAT(quests.RemainingTime(), AllOf(testing::Gt(0), testing::Le(Day)));
    EXPECT_EQ(chest.IsRewardOpenEnabled(), expected.isDayOver);
    EXPECT_EQ(patrol.GetQuickPatrolUsesLeft(), expected.isDayOver ? 5 : 4);
    EXPECT_EQ(packs.CheckAndUpdate(SpecialPackSetType::Daily), expected.isDayOver);
    EXPECT_EQ(packs.CheckAndUpdate(SpecialPackSetType::Weekly), expected.isWeekOver);
}

INSTANTIATE_TEST_SUITE_P(, ClockTest, testing::ValuesIn(Cases),
                         [](const auto& info) { return info.param.name; });

void PrintTo(const ClockCase& clockCase, std::ostream* stream) {
    *stream << clockCase.name;
}

}  // namespace

}  // namespace Tests
