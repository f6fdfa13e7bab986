/*
 * Runs a hive drone from its growing in to its fall. ActivateDrone picks a first target and starts
 * the Attack routine; from then on OnFrame steers the drone and keeps its target fresh, while
 * Attack times the bursts and counts them. The two share the target, so OnFrame may change it
 * while Attack waits. Attack ends either in TryEvolve, which puts a new drone in this one's place,
 * or in DieWithFall, which stops the steering and leaves the end to Explode.
 */
#include "GameAssets/Scripts/Bullets/HiveDrone.h"

#include "GameAssets/Scripts/Bullets/HiveDroneBullet.h"
#include "GameAssets/Scripts/Common/Extensions.h"
#include "GameAssets/Scripts/Enemies/EnemiesQuery.h"
#include "GameAssets/Scripts/Enemies/Enemy.h"
#include "GameAssets/Scripts/Turrets/Hive.h"

namespace Kelvarn::inline Bullets {

namespace {

constexpr float GrowSeconds = 0.3f;

// A drone looks at this point above its target, and aims at this one.
constexpr float LookHeight = 3;
constexpr float AimHeight = 0.5f;
// Share of the remaining turn made per second: a frame of 0.02 s closes a tenth of it.
constexpr float TurnRate = 5;

// The bullets of a burst leave this far apart, the first as long after the burst begins.
constexpr float BulletInterval = 0.2f;

constexpr float FallSeconds = 1.2f;
constexpr float FallHeight = 0.1f;  // Where it bursts, above the ground.

}  // namespace

const ComponentRegistration<HiveDrone> registration;

void HiveDrone::Describe(Fields& fields) {
    fields("droneModel", droneModel);
    fields("scaleMultiplier", scaleMultiplier);
    fields("droneSpawnHeight", droneSpawnHeight);
    fields("followDistance", followDistance);
    fields("movementSpeed", movementSpeed);
    fields("switchTargetInterval", switchTargetInterval);
    fields("patrolRadius", patrolRadius);
    fields("patrolChangeInterval", patrolChangeInterval);
    fields("bulletPrefab", bulletPrefab);
    fields("laserOrigin", laserOrigin);
    fields("fireSound", fireSound);
    fields("fireEffect", fireEffect);
    fields("brokenDroneEffect", brokenDroneEffect);
    fields("droneLevelUpEffect", droneLevelUpEffect);
    fields("explosionEffect", explosionEffect);
    // The lower bound is passed first to Random.Range, and the upper patrol radius is also part of
    // the firing reach in Attack.
    fields.Require(droneSpawnHeight.x <= droneSpawnHeight.y, "droneSpawnHeight", "must be a rising range");
    fields.Require(patrolRadius.x <= patrolRadius.y, "patrolRadius", "must be a rising range");
}

void HiveDrone::OnFirstFrame() {
    Transform& model = droneModel->GetTransform();
    // The template's scale must be read before it is set to 0, since both growth steps are
    // reckoned from it.
    initialScale = model.LocalScale();
    model.SetLocalScale(Vec3(0));
    droneModel->SetActive(true);
    Tweens::Scale(model, initialScale, GrowSeconds).SetEase(Ease::OutBack).OnComplete(this, [this] {
        isDroneScaled = true;
        // A drone launched while still growing in gets its second growth here, and one launched
        // later gets it from ActivateDrone. That way two scale tweens do not run on the model at
        // once.
        if (isActive) GrowToTypeSize();
    });
}

void HiveDrone::GrowToTypeSize() {
    Tweens::Scale(droneModel->GetTransform(), initialScale * scaleMultiplier, GrowSeconds)
        .SetEase(Ease::OutBack);
}

void HiveDrone::ActivateDrone() {
    // A second launch would start a second Attack routine, and both would fire and count bursts.
    if (isActive) return;
    isActive = true;
    target = EnemiesQuery::NearestTo(Position());
    heightOffset = Random.Range(droneSpawnHeight.x, droneSpawnHeight.y);
    patrolOffset = RandomPatrolOffset();
    StartRoutine(Attack());
    if (isDroneScaled) GrowToTypeSize();
}

bool HiveDrone::HasTarget() const {
    return target && !target->IsDead();
}

// A point on a level ring around the origin: 90 degrees and a radius of 2 give (0, 0, 2).
Vec3 HiveDrone::RandomPatrolOffset() const {
    const float angle = glm::radians(Random.Range(0.0f, 360.0f));
    const float radius = Random.Range(patrolRadius.x, patrolRadius.y);
    return {std::cos(angle) * radius, 0, std::sin(angle) * radius};
}

// Sorting by distance and cutting the list to the nearest few keeps the choice random but close,
// so drones do not all pick the same enemy.
Ref<Enemy> HiveDrone::RandomNearbyEnemy() const {
    std::vector<Ref<Enemy>> enemies = EnemiesQuery::All();
    const Vec3 here = Position();
    std::ranges::stable_sort(
        enemies, {}, [here](const Ref<Enemy>& enemy) { return glm::distance(enemy->Position(), here); });
    if (enemies.size() > TargetChoices) enemies.resize(TargetChoices);
    return GetRandom(enemies);
}

void HiveDrone::OnFrame() {
    // Once the drone is dying, the fall tween alone may move it; steering here would pull it back
    // up.
    if (!isActive || isDying) return;
    if (!HasTarget()) {
        target = RandomNearbyEnemy();
        return;
    }
    const float delta = Time::Delta();

    timeSinceLastPatrolUpdate += delta;
    // The wait starts at 0, so the first frame of the hunt already draws a new side. After that
    // each wait is drawn anew, up to patrolChangeInterval.
    if (timeSinceLastPatrolUpdate >= nextPatrolTime) {
        nextPatrolTime = Random.Range(0.0f, patrolChangeInterval);
        timeSinceLastPatrolUpdate = 0;
        patrolOffset = RandomPatrolOffset();
    }

    const Vec3 aim = target->Position();
    // Only the direction of the offset counts here. An offset of (3, 0, 0), a followDistance of 2
    // and a height of 3 put the hover point at (2, 3, 0) from the target.
    const Vec3 side = Normalized(SetY(patrolOffset, 0)) * followDistance;
    const Vec3 hover = aim + side + Axis::Up * heightOffset;
    // Each frame closes a share of the gap, so the drone slows as it arrives: a speed of 5 and a
    // frame of 0.02 s close a tenth.
    GetTransform().SetPosition(Lerp(Position(), hover, movementSpeed * delta));

    const Vec3 look = aim + Axis::Up * LookHeight - Position();
    if (look != Vec3())
        GetTransform().SetRotation(Slerp(GetTransform().Rotation(), LookRotation(look), delta * TurnRate));

    timeSinceLastTargetSwitch += delta;
    if (timeSinceLastTargetSwitch >= switchTargetInterval) {
        timeSinceLastTargetSwitch = 0;
        const Ref<Enemy> nearest = EnemiesQuery::NearestTo(Position());
        if (nearest && nearest != target) target = nearest;
    }
}

// Each burst waits AttackInterval, then BulletInterval before each bullet. With 3 bullets and an
// interval of 1 s, the shots leave at 1.2, 1.4 and 1.6 s. A target out of reach costs another full
// interval.
Routine HiveDrone::Attack() {
    while (shotsFired < Shots) {
        co_await Seconds(AttackInterval);
        if (!HasTarget()) target = RandomNearbyEnemy();
        if (!target) break;
        // A target out of reach costs no burst.
        if (glm::distance(Position(), target->Position()) > followDistance + patrolRadius.y) continue;
        for (int i = 0; i < BulletsPerShot; ++i) {
            co_await Seconds(BulletInterval);
            // Fire reads the target without a check, so it must be tested after each wait. If
            // OnFrame has already found a new one, the burst goes on against that enemy.
            if (!HasTarget()) break;
            Fire();
        }
        // A burst cut short by its target's death counts all the same.
        ++shotsFired;
        // This drone has been destroyed in favour of the new one, so the routine must stop before
        // the fall.
        if (TryEvolve()) co_return;
    }
    DieWithFall();
}

void HiveDrone::Fire() {
    const Vec3 from = laserOrigin->Position();
    const Vec3 feet = target->Position();
    laserOrigin->LookAt(feet);
    const Ref<HiveDroneBullet> bullet =
        bulletPrefab.Create({.position = from, .rotation = LookRotation(feet - from)});
    bullet->Source = Source;
    bullet->Damage = Damage;
    // The critical roll made at the spawn is in the damage already; a sting is never shown as critical.
    bullet->IsCritical = false;
    bullet->Launch(feet + Axis::Up * AimHeight - from);
    fireSound.Play();
    fireEffect->Play();
}

bool HiveDrone::TryEvolve() {
    // The count matches after one burst only, so there is a single try. As Attack asks before
    // testing Shots again, a drone with exactly 3 Shots evolves instead of falling.
    if (shotsFired != EvolveAfterShots || !IsEvolveTo2 || DroneType != FirstType) return false;
    // With no hive left in the stage, it goes on as it is.
    const Ref<Hive> hive = Scene::FindAnywhere<Hive>();
    if (!hive) return false;
    const Ref<HiveDrone> evolved = hive->SpawnDrone(Position(), SecondType, EvolveAfterShots);
    evolved->ActivateDrone();
    evolved->PlayLevelUpEffect();
    Object().Destroy();
    return true;
}

// Drops the drone straight down, keeping x and z, while it makes a full turn every 1.2 s. The spin
// has no end of its own; Explode finishes it.
void HiveDrone::DieWithFall() {
    isDying = true;
    brokenDroneEffect->Play();
    Transform& transform = GetTransform();
    Tweens::Move(transform, SetY(Position(), FallHeight), FallSeconds).SetEase(Ease::InQuad);
    Tweens::Rotate(transform, {0, 0, 360}, FallSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(Endless, Loop::Incremental);
    StartRoutine(Explode(FallSeconds));
}

Routine HiveDrone::Explode(float delay) {
    co_await Seconds(delay);
    // The fall ends on the ground, also in a frame whose routines come before its tweens.
    Tweens::Complete(GetTransform());
    // Reading the position only now puts the blast where the fall ended.
    explosionEffect.Create({.position = Position()})->SetActive(true);
    Object().Destroy();
}

}  // namespace Kelvarn::inline Bullets
