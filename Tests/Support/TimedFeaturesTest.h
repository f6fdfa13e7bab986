#pragma once

#include "GameAssets/Scripts/AutoPatrol/AutoPatrolManager.h"
#include "GameAssets/Scripts/DailyQuests/DailyQuestsManager.h"
#include "GameAssets/Scripts/Energy/EnergyManager.h"
#include "GameAssets/Scripts/SpecialPack/SpecialPackManager.h"
#include "GameAssets/Scripts/StoreChests/StoreChestsManager.h"
#include "GameAssets/Scripts/TimeManager.h"
#include "Tests/Support/ProgressionTest.h"

namespace Tests {

/// Adds small designer data for all that follows the clock, and sets the clock to noon.
class TimedFeaturesTest : public ProgressionTest {
protected:
    static constexpr int Minute = 60;
    static constexpr int Hour = 60 * Minute;
    static constexpr int Day = 24 * Hour;

    TimedFeaturesTest();

    /// Moves the clock and lets the managers notice.
    void Pass(double seconds);

    EnergyManager& energy = Global::EnergyManager();
    DailyQuestsManager& quests = Global::DailyQuestsManager();
    AutoPatrolManager& patrol = Global::AutoPatrolManager();
    SpecialPackManager& packs = Global::SpecialPackManager();
};

}  // namespace Tests
