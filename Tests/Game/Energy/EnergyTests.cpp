/*
 * Advances a simulated clock against the energy store to check that a point arrives per ten
 * minutes, up to a ceiling of 30.
 */
#include "Tests/Support/TimedFeaturesTest.h"

namespace Tests {

namespace {

using EnergyTest = TimedFeaturesTest;

TEST_F(EnergyTest, TheUnfinishedIntervalCarriesOver) {
    Start();
    Pass(25 * Minute);
    EXPECT_EQ(energy.GetAmount(), 12);
    Pass(4.9 * Minute);
    EXPECT_EQ(energy.GetAmount(), 12);
    // 25 + 4.9 + 0.2 is 30.1 minutes, so the reads in between must not restart the third interval.
    Pass(0.2 * Minute);
    EXPECT_EQ(energy.GetAmount(), 13);
}

TEST_F(EnergyTest, TimeAtTheCeilingCountsForNothingEvenWhenItWasReachedWhileAway) {
    Start(
        Format(R"({"energyData":{"lastFreeReceiptByRegeneration":{0}}})", TimeManager::CurrentTime() - Day));
    EXPECT_EQ(energy.GetAmount(), 30) << "no second first-run grant";

    Pass(Hour);
    EXPECT_FALSE(energy.Spend(31));
    EXPECT_TRUE(energy.Spend(5));
    Pass(9.9 * Minute);
    EXPECT_EQ(energy.GetAmount(), 25);
    // The ten minutes run from the Spend, not from the idle hour.
    Pass(0.2 * Minute);
    EXPECT_EQ(energy.GetAmount(), 26);

    // Add may pass the ceiling, but regeneration then adds nothing.
    energy.Add(20);
    Pass(Hour);
    EXPECT_EQ(energy.GetAmount(), 46);
}

TEST_F(EnergyTest, AnIntervalOfZeroRegeneratesNothing) {
    Write("Parameters/EnergyParameters", "{maxEnergy: 30}");
    Start();
    Pass(Day);
    EXPECT_EQ(energy.GetAmount(), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("regenerationInterval: must be above 0")));
}

}  // namespace

}  // namespace Tests
