/*
 * Checks what automatic patrols pay and when quick patrols are refused. A test calls Start with a
 * save, lets time pass or tries a patrol, then reads the rewards from the returned list, the
 * currency amounts and the save. In the quick patrol test energy and remaining uses carry over
 * from call to call, so the order of its steps matters.
 */
#include "Tests/Support/TimedFeaturesTest.h"

namespace Tests {

namespace {

using AutoPatrolTest = TimedFeaturesTest;

TEST_F(AutoPatrolTest, TheFirstPatrolIsFullAndPaysBothModesRates) {
    Start(R"({"completedLevels":12,"completedEliteLevels":1})");
    EXPECT_EQ(patrol.CollectPatrolReward().back().Amount, 8) << "hero points come last";
    EXPECT_EQ(GetAmount(ECurrencyType::Soft), 8 * 101);
    EXPECT_EQ(Save().TurretsBlueprintsData().ReceivedBlueprints(), 16);
    EXPECT_THAT(patrol.CollectPatrolReward(), IsEmpty());
}

TEST_F(AutoPatrolTest, ABegunHourCarriesOverUntilCollectingLosesIt) {
    Start();
    EXPECT_FALSE(patrol.CheckIsAutoPatrolCanBeUsed());
    EXPECT_THAT(patrol.CollectPatrolReward(), IsEmpty());
    Save().SetCompletedLevels(1);

    // The hours add up to 3.7, 4.1 and 5.5, and only whole hours pay, 10 coins each, so a pass of
    // 0.4 is enough to go from 30 to 40.
    for (const auto& [hours, coins] : {std::pair(3.7, 30), {0.4, 40}, {1.4, 50}}) {
        Pass(hours * Hour);
        patrol.UpdatePatrolledRewards();
        EXPECT_EQ(patrol.GetAlreadyPatrolledRewards().SoftCurrency, coins);
    }
    EXPECT_NEAR(patrol.GetCurrentPatrolHours(), 5.5, 0.01);
    patrol.CollectPatrolReward();
    // Collecting at 5.5 hours dropped the half hour; had it been kept, 0.9 more would make 1.4 and
    // pay for an hour.
    Pass(0.9 * Hour);
    EXPECT_THAT(patrol.CollectPatrolReward(), IsEmpty());
}

TEST_F(AutoPatrolTest, QuickPatrolsCostEnergyAndAUseAndARefusalCostsNothing) {
    Start(R"({"completedLevels":3,"completedEliteLevels":1})");
    EXPECT_TRUE(patrol.TryUseQuickPatrolWithRewardAndEnergy());
    EXPECT_TRUE(patrol.TryUseQuickPatrolWithEnergy());
    EXPECT_TRUE(patrol.TryUseQuickPatrolWithEnergy());
    // Both calls run only because the first returns false, and the use still left below shows that
    // neither refusal took one.
    EXPECT_FALSE(patrol.TryUseQuickPatrolWithEnergy() || patrol.TryUseQuickPatrolWithRewardAndEnergy());
    EXPECT_EQ(patrol.GetQuickPatrolEnergyUsesLeft(), 1);

    energy.Add(20);
    EXPECT_TRUE(patrol.TryUseQuickPatrolWithEnergy());
    EXPECT_FALSE(patrol.TryUseQuickPatrolWithEnergy());
    EXPECT_EQ(energy.GetAmount(), 15);

    EXPECT_EQ(patrol.CollectQuickPatrolReward(false).size(), 3);
    EXPECT_EQ(GetAmount(ECurrencyType::Soft), 550);
    for (int use = 0; use < 5; ++use) {
        EXPECT_TRUE(patrol.CanUseQuickPatrol());
        patrol.CollectQuickPatrolReward(true);
    }
    EXPECT_FALSE(patrol.TryUseQuickPatrolWithRewardAndEnergy());
}

}  // namespace

}  // namespace Tests
