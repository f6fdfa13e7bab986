#pragma once

#include "GameAssets/Scripts/Audio/AudioID.h"
#include "GameAssets/Scripts/Turrets/Turret.h"

namespace Kelvarn::inline Bullets {
class HiveDrone;
}

namespace Kelvarn::inline Turrets {

class HiveHeadScript;

/// The drone nest. It neither aims nor shoots: in launch cycles it opens the lids of its heads and lets
/// drones out one after another, which hunt enemies in its name. Cards add drones, bursts and bullets, make
/// every third launch a stronger type, and let first-type drones evolve.
class Hive final : public Turret {
public:
    /// Times the hive's damage, for each drone type.
    struct DronesDamageMultipliers {
        void Describe(Fields& fields);

        float HiveDrone1_DamageVultiplier = 1;
        float HiveDrone2_DamageVultiplier = 1.25f;
        float HiveDrone3_DamageVultiplier = 1.5f;
    };

    /// Bursts added to the hive's count, for each drone type.
    struct DronesShotBonus {
        void Describe(Fields& fields);

        int HiveDrone1 = 0;
        int HiveDrone2 = 1;
        int HiveDrone3 = 2;
    };

    /// Seconds between bursts, for each drone type.
    struct DronesAttackIntervals {
        void Describe(Fields& fields);

        float HiveDrone1 = 2;
        float HiveDrone2 = 1.5f;
        float HiveDrone3 = 1;
    };

    /// The launch counter picks the type.
    static constexpr int TypeByCounter = -1;

    void Describe(Fields& fields) override;
    EDamageType DamageType() const override { return EDamageType::Fire; }

    /// A drone of that type, or of the type that the launch counter picks, waiting at the point until it is
    /// launched. The values of the moment go into it; `shotsMinus` is taken off its bursts.
    Ref<HiveDrone> SpawnDrone(Vec3 spawnPosition, int droneType = TypeByCounter, int shotsMinus = 0);

    /// Also sends back the drones that wait for their launch, and closes the lids.
    void Stop() override;

private:
    void OnCreate() override;
    bool TryApplyCard(const CardConfig& card) override;
    ChipConfig::ChipTypes ChipType() const override { return ChipConfig::ChipTypes::HiveDamage; }

    Routine RunCycles();
    Routine LaunchCycle();
    Ref<HiveDrone> SpawnWaitingDrone(const Ref<Transform>& launchPoint);
    void SendBack(const Ref<HiveDrone>& waiting);
    int ChooseDroneType();
    void SetLidsState(bool open);

    float DamageMultiplier(int type) const;
    int ShotBonus(int type) const;
    float AttackInterval(int type) const;

    float fireRate = 0;  // Cycles start every fireRate + 2.5 s.
    int dronesPerCycle = 3;
    DronesDamageMultipliers dronesDamageMultipliers;
    DronesShotBonus dronesShotBonuses;
    DronesAttackIntervals dronesAttackIntervals;
    std::vector<Template<HiveDrone>> dronePrefabs;  // One for each type.
    std::vector<Ref<HiveHeadScript>> hiveHeads;
    std::vector<Ref<Transform>> firePivots;  // One in each tier model.
    AudioID spawnSound;

    int droneShots = 7;  // Bursts of a first-type drone.
    int bulletsPerShot = 1;
    bool isEvolveTo2 = false;
    bool enableLaunchWasp2 = false;
    bool enableLaunchWasp3HalfChance = false;
    int droneLaunchCounter = 0;  // Drones so far whose type the counter picked.

    std::vector<Ref<HiveDrone>> waitingDrones;  // Spawned by a cycle and not launched yet.
};

}  // namespace Kelvarn::inline Turrets
