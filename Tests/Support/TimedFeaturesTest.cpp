/*
 * Sets the clock to noon and writes small tables for energy, quests, patrol and packs on top of
 * the progression data. Tests then let time go by with Pass, which jumps the clock and runs on for
 * a moment.
 */
#include "Tests/Support/TimedFeaturesTest.h"

namespace Tests {

TimedFeaturesTest::TimedFeaturesTest() {
    // The clock moves by a difference, not to a time: at 09:00 this is 10800 seconds forward, at
    // 15:00 the same back. Starting at noon leaves twelve hours on either side before the date
    // changes.
    host.MoveClock(static_cast<double>(TimeManager::CurrentDate() + 12 * Hour - TimeManager::CurrentTime()));

    Write("Parameters/EnergyParameters", "{maxEnergy: 30, initialEnergy: 10, regenerationInterval: 600}");
    // Four quests have weight 1, as many as maxQuests below allows; Never has weight 0 though it
    // comes first in the list.
    Write("Quests", R"(
Win: {id: 1, probabilityWeight: 1, target: 2, reward: {Currency: Hard, Amount: 7},
      eventTracker: {type: CompleteLevelEventTracker}}
Spend: {id: 2, probabilityWeight: 1, target: 500, eventTracker: {type: SpendCurrencyEventTracker, currency: Soft}}
Upgrade: {id: 3, probabilityWeight: 1, target: 9, eventTracker: {type: UpgradeEquippmentEventTracker}}
Watch: {id: 4, probabilityWeight: 1, target: 9, eventTracker: {type: WatchAdEventTracker}}
Never: {id: 5, probabilityWeight: 0, target: 9, eventTracker: {type: KillEnemyEventTracker}})");
    Write("Parameters/DailyQuestsParameters",
          "{maxQuests: 4, quests: [Quests.Never, Quests.Win, Quests.Spend, Quests.Upgrade, Quests.Watch]}");
    Write("Parameters/AutoPatrolParameters", R"(
RewardPerHourPerLevel:
  - {LevelNumber: 1, NormalHourReward: {SoftRatePerHour: 10}, EliteHourReward: {SoftRatePerHour: 1}}
  - LevelNumber: 2
    NormalHourReward: {SoftRatePerHour: 100, RandomTurretPerHour: 2, HeroPointPercentPerHour: 101}
QuickPatrolRewardsByLevel:
  - LevelNumber: 1
    LevelRewards_Normal: {Soft: 500, Experience: 5}
    LevelRewards_Elite: {Soft: 50, RandomChip: 1})");
    Write("Parameters/SpecialPackParameters", R"(
DailyPack: {DaysUpdatePeriod: 1, SpecialPackItems: [{ID: 0, PayType: Free, LimitPerPeriod: 2}]}
WeeklyPack: {SetType: Weekly, DaysUpdatePeriod: 7, SpecialPackItems: [{ID: 0, PayType: Hard, LimitPerPeriod: 1}]}
MonthlyPack: {SetType: Monthly, DaysUpdatePeriod: 30})");
}

void TimedFeaturesTest::Pass(double seconds) {
    host.MoveClock(seconds);
    // The jump alone runs nothing; the managers notice the new time while this wait goes on.
    host.Wait(0.25);
}

}  // namespace Tests
