#pragma once

#include "GameAssets/Scripts/Rewards/RewardExtensions.h"
#include "Tests/Support/GameTest.h"

namespace Tests {

/// The game on a small set of equipment, chips and turrets, so that tuning the real ones breaks no test.
class ProgressionTest : public GameTest {
protected:
    enum ItemId { Rifle = 1, Cannon, Vest };
    enum TurretId { Gun = 1, Rockets, Laser, Tesla };

    /// Chips 1 to 6 fit the helmet and raise the hero's damage; 7 fits the gun and hurts bosses.
    ProgressionTest();

    static SavesManager& Save() { return Global::SavesManager(); }
    static Ref<const TurretConfig> Turret(int id);
};

}  // namespace Tests
