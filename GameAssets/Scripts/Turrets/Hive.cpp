/*
 * Launches drones in repeating cycles and equips each with its type, damage and shots. RunCycles
 * starts a LaunchCycle at a fixed pace; that cycle opens the lids, keeps one drone waiting at the
 * launch point, activates it and spawns the next. Drones not yet activated are listed in
 * waitingDrones, so that Stop can remove them without touching those in flight. Cards change the
 * hive's own numbers, which SpawnDrone copies into each new drone.
 */
#include "GameAssets/Scripts/Turrets/Hive.h"

#include "GameAssets/Scripts/Bullets/HiveDrone.h"
#include "GameAssets/Scripts/Turrets/HiveHeadScript.h"

namespace Kelvarn::inline Turrets {

namespace {

// The first cycle begins this long after the build, and each one this long after the last has ended its
// wait of fireRate - 0.5 s.
constexpr float CycleDelay = 3;
// With a fireRate of 5, a new cycle starts every 3 + 5 - 0.5 = 7.5 seconds.
constexpr float CycleOverlap = 0.5f;

// The lids are open this long before the first launch, a drone waits this long before it goes, and the next
// one is spawned this long after.
constexpr float OpeningSeconds = 0.5f;
constexpr float LaunchDelay = 0.4f;
// Each drone takes 0.4 + 0.3 seconds, so a cycle of 12 lasts 0.5 + 12 * 0.7 = 8.9 seconds and
// outlasts a 7.5 second pace.
constexpr float NextSpawnDelay = 0.3f;

// Every such launch may be of a stronger type.
constexpr int StrongLaunchEvery = 3;
constexpr float QueenChance = 0.5f;

constexpr int DroneTypes = 3;

}  // namespace

const ComponentRegistration<Hive> registration;

void Hive::DronesDamageMultipliers::Describe(Fields& fields) {
    fields("HiveDrone1_DamageVultiplier", HiveDrone1_DamageVultiplier);
    fields("HiveDrone2_DamageVultiplier", HiveDrone2_DamageVultiplier);
    fields("HiveDrone3_DamageVultiplier", HiveDrone3_DamageVultiplier);
}

void Hive::DronesShotBonus::Describe(Fields& fields) {
    fields("HiveDrone1", HiveDrone1);
    fields("HiveDrone2", HiveDrone2);
    fields("HiveDrone3", HiveDrone3);
}

void Hive::DronesAttackIntervals::Describe(Fields& fields) {
    fields("HiveDrone1", HiveDrone1);
    fields("HiveDrone2", HiveDrone2);
    fields("HiveDrone3", HiveDrone3);
    fields.Require(HiveDrone1 > 0, "HiveDrone1", "must be above 0");
    fields.Require(HiveDrone2 > 0, "HiveDrone2", "must be above 0");
    fields.Require(HiveDrone3 > 0, "HiveDrone3", "must be above 0");
}

void Hive::Describe(Fields& fields) {
    Turret::Describe(fields);
    fields("fireRate", fireRate);
    fields("dronesPerCycle", dronesPerCycle);
    fields("dronesDamageMultipliers", dronesDamageMultipliers);
    fields("dronesShotBonuses", dronesShotBonuses);
    fields("dronesAttackIntervals", dronesAttackIntervals);
    fields("dronePrefabs", dronePrefabs);
    fields("hiveHeads", hiveHeads);
    fields("firePivots", firePivots);
    fields("spawnSound", spawnSound);
    // A smaller value would make the wait at the end of RunCycles negative.
    fields.Require(fireRate >= CycleOverlap, "fireRate", "must be at least 0.5");
    // LaunchCycle spawns its first drone before the loop, so with a count of 0 that drone would
    // never be launched or sent back.
    fields.Require(dronesPerCycle > 0, "dronesPerCycle", "must be above 0");
    // SpawnDrone uses the type, 0 to 2, as the index into this list, so the order of the prefabs
    // matters as well.
    fields.Require(dronePrefabs.size() == DroneTypes, "dronePrefabs",
                   "needs a drone for each of the three types");
    fields.Require(!firePivots.empty(), "firePivots", "needs a launch point in each tier model");
}

void Hive::OnCreate() {
    Turret::OnCreate();
    // The routine loops without end, so it is started once here; a second start would double the
    // launches.
    StartRoutine(RunCycles());
}

// Cards add to what earlier ones gave or switch a launch rule on. The result tells the caller
// whether the card was one of the hive's.
bool Hive::TryApplyCard(const CardConfig& card) {
    switch (card.Type()) {
        case ECardType::HiveWaspsDamage: MultiplyDamage(card.FloatValue()); return true;
        case ECardType::HiveWaspsCount:
            dronesPerCycle += card.IntValue();
            // This card carries a damage factor besides the count. Going from 2 drones to 3 with a
            // factor of 0.8 changes the damage of a cycle from 2 shares to 2.4.
            MultiplyDamage(card.FloatValue2());
            return true;
        case ECardType::HiveWaspsAttackCount: droneShots += card.IntValue(); return true;
        case ECardType::HiveWaspsBulletsCount: bulletsPerShot += card.IntValue(); return true;
        case ECardType::Hive1EvolvesTo2: isEvolveTo2 = true; return true;
        case ECardType::HiveLaunchesWasp2: enableLaunchWasp2 = true; return true;
        case ECardType::HiveLaunchesWasp3HalfChance: enableLaunchWasp3HalfChance = true; return true;
        default: return false;
    }
}

void Hive::Stop() {
    Turret::Stop();
    // Loops over a copy, because SendBack erases from waitingDrones, which would upset a loop over
    // the list itself.
    for (const Ref<HiveDrone>& drone : std::vector(waitingDrones)) SendBack(drone);
    SetLidsState(false);
}

Routine Hive::RunCycles() {
    while (true) {
        co_await Seconds(CycleDelay);
        // A long cycle may still be under way when the next one begins.
        StartRoutine(LaunchCycle());
        // The wait does not depend on how long the cycle takes, so more drones per cycle do not
        // slow the pace.
        co_await Seconds(fireRate - CycleOverlap);
    }
}

Routine Hive::LaunchCycle() {
    // Looked up once, so all drones of this cycle share the point. SpawnWaitingDrone uses the
    // hive's own position if it is null.
    const Ref<Transform> launchPoint = ActiveMuzzle(firePivots);
    SetLidsState(true);
    Ref<HiveDrone> waiting = SpawnWaitingDrone(launchPoint);
    co_await Seconds(OpeningSeconds);
    // The count is read again on each pass, so a card taken during a cycle already lengthens that
    // cycle.
    for (int i = 0; i < dronesPerCycle; ++i) {
        if (!GetNearestEnemy()) {
            // Nothing is left to hunt: the drone that waits would hang at the launch point for good.
            SendBack(waiting);
            break;
        }
        co_await Seconds(LaunchDelay);
        // Each pass but the last leaves a drone waiting, so this replaces one that was destroyed
        // during a delay, as SendBack does.
        if (!waiting) waiting = SpawnWaitingDrone(launchPoint);
        // Taken off the list before it flies, or Stop would destroy it in mid-flight.
        std::erase(waitingDrones, waiting);
        waiting->ActivateDrone();
        co_await Seconds(NextSpawnDelay);
        // The last pass spawns none, since no later pass would launch it. With three drones,
        // passes 0 and 1 spawn the next one and pass 2 does not.
        waiting = i < dronesPerCycle - 1 ? SpawnWaitingDrone(launchPoint) : nullptr;
        spawnSound.Play();
    }
    SetLidsState(false);
}

Ref<HiveDrone> Hive::SpawnWaitingDrone(const Ref<Transform>& launchPoint) {
    const Ref<HiveDrone> drone = SpawnDrone(launchPoint ? launchPoint->Position() : Position());
    waitingDrones.push_back(drone);
    return drone;
}

void Hive::SendBack(const Ref<HiveDrone>& waiting) {
    // The drone may be gone already, so there may be nothing to destroy.
    if (waiting) waiting->Object().Destroy();
    std::erase(waitingDrones, waiting);
}

Ref<HiveDrone> Hive::SpawnDrone(Vec3 spawnPosition, int droneType, int shotsMinus) {
    // A named type bypasses the launch counter and is clamped, so 7 becomes 2; just TypeByCounter
    // advances the count.
    const int type =
        droneType == TypeByCounter ? ChooseDroneType() : std::clamp(droneType, 0, DroneTypes - 1);
    const Ref<HiveDrone> drone =
        dronePrefabs[static_cast<std::size_t>(type)].Create({.position = spawnPosition, .rotation = Quat()});
    drone->Source = this;
    // With 3 shots, a bonus of 1 for the type and 2 taken off, the drone gets 2. These numbers are
    // set at the spawn, so a card taken afterwards does not alter the ones a waiting drone was
    // given.
    drone->Shots = droneShots + ShotBonus(type) - shotsMinus;
    // One critical roll for the drone's whole life.
    bool isCritical = false;
    drone->Damage = GetDamage(isCritical) * DamageMultiplier(type);
    drone->BulletsPerShot = bulletsPerShot;
    drone->DroneType = type;
    drone->IsEvolveTo2 = isEvolveTo2;
    drone->AttackInterval = AttackInterval(type);
    return drone;
}

int Hive::ChooseDroneType() {
    // Counts spawns rather than flights, across cycles: numbers 3, 6 and 9 may be stronger, and a
    // drone that is sent back has still used up its number.
    ++droneLaunchCounter;
    if (droneLaunchCounter % StrongLaunchEvery != 0) return HiveDrone::FirstType;
    // This card outranks the one for the second type: each third drone is then of the third or the
    // second type at even odds, even if the other card was never taken.
    if (enableLaunchWasp3HalfChance)
        return Random.Value() < QueenChance ? HiveDrone::ThirdType : HiveDrone::SecondType;
    return enableLaunchWasp2 ? HiveDrone::SecondType : HiveDrone::FirstType;
}

void Hive::SetLidsState(bool open) {
    for (const Ref<HiveHeadScript>& head : hiveHeads) head->SetLidState(open);
}

// The default branch stands for the third type, the one left once SpawnDrone has limited the type
// to 0 to 2. ShotBonus and AttackInterval rely on the same limit.
float Hive::DamageMultiplier(int type) const {
    switch (type) {
        case HiveDrone::FirstType: return dronesDamageMultipliers.HiveDrone1_DamageVultiplier;
        case HiveDrone::SecondType: return dronesDamageMultipliers.HiveDrone2_DamageVultiplier;
        default: return dronesDamageMultipliers.HiveDrone3_DamageVultiplier;
    }
}

int Hive::ShotBonus(int type) const {
    switch (type) {
        case HiveDrone::FirstType: return dronesShotBonuses.HiveDrone1;
        case HiveDrone::SecondType: return dronesShotBonuses.HiveDrone2;
        default: return dronesShotBonuses.HiveDrone3;
    }
}

float Hive::AttackInterval(int type) const {
    switch (type) {
        case HiveDrone::FirstType: return dronesAttackIntervals.HiveDrone1;
        case HiveDrone::SecondType: return dronesAttackIntervals.HiveDrone2;
        default: return dronesAttackIntervals.HiveDrone3;
    }
}

}  // namespace Kelvarn::inline Turrets
