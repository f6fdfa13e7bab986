#include "GameAssets/Scripts/Bullets/Missle.h"

#include <numbers>

#include "GameAssets/Scripts/Bullets/Projectile.h"
#include "GameAssets/Scripts/Bullets/SmallMissle.h"
#include "GameAssets/Scripts/Common/Extensions.h"
#include "GameAssets/Scripts/Damage/DamageHelper.h"
#include "GameAssets/Scripts/Enemies/EnemiesQuery.h"
#include "GameAssets/Scripts/Enemies/Enemy.h"

namespace Kelvarn::inline Bullets {

namespace {

// The curve starts this far ahead of the launch point, along the rocket's nose.
constexpr float RunUp = 3;

// Between the run-up and the target the curve passes this many points, evenly along the straight way, each
// lifted by a sine wave and pushed sideways by another. The waves' heights and lengths are drawn anew for
// each rocket, with one phase for both.
constexpr int Bends = 4;
constexpr float LeastLift = 1.25f, MostLift = 3.25f;
constexpr float LeastLiftWaves = 0.5f, MostLiftWaves = 2.5f;
constexpr float LeastSway = 1.25f, MostSway = 3.25f;
constexpr float LeastSwayWaves = 1.5f, MostSwayWaves = 2.5f;

constexpr int CurveResolution = 10;
constexpr float PopInSeconds = 0.25f;

}  // namespace

const ComponentRegistration<Missle> registration;

void Missle::Describe(Fields& fields) {
    fields("speed", speed);
    fields("explosionVFX", explosionVFX);
    fields("visual", visual);
    fields("explosionSound", explosionSound);
    fields("smallRocketsRange", smallRocketsRange);
    fields("smallMisslePrefab", smallMisslePrefab);
    fields.Require(speed > 0, "speed", "must be above 0");
}

void Missle::OnCreate() {
    lastPosition = Position();
}

void Missle::OnFrame() {
    FaceAlongMotion(GetTransform(), lastPosition);
}

void Missle::SetTarget(Vec3 target) {
    const float lift = Random.Range(LeastLift, MostLift);
    const float liftWaves = Random.Range(LeastLiftWaves, MostLiftWaves);
    const float sway = Random.Range(LeastSway, MostSway);
    const float swayWaves = Random.Range(LeastSwayWaves, MostSwayWaves);
    // Drawn as degrees, and taken as radians: either way a phase anywhere on the waves.
    const float phase = Random.Range(0.0f, 360.0f);

    const Vec3 start = Position();
    const Vec3 runUp = start + GetTransform().Forward() * RunUp;
    const Vec3 way = target - runUp;
    const Vec3 side = Normalized(glm::cross(Normalized(way), Axis::Up));

    waypoints = {runUp};
    for (int k = 1; k <= Bends; ++k) {
        const float t = static_cast<float>(k) / (Bends + 1);
        const float pi = std::numbers::pi_v<float>;
        Vec3 point = runUp + way * t + Axis::Up * (lift * std::sin(phase + liftWaves * pi * t)) +
                     side * (sway * std::sin(phase + swayWaves * pi * t));
        // It never dives below the height it left from before the last stretch.
        point.y = std::max(point.y, start.y);
        waypoints.push_back(point);
    }
    waypoints.push_back(target);

    Tweens::Path(GetTransform(), waypoints, glm::length(way) / speed, CurveResolution)
        .SetEase(Ease::Linear)
        .OnComplete(this, &Missle::Explode);
    ScaleAppear(GetTransform(), PopInSeconds);
}

void Missle::Explode() {
    if (isExploded) return;
    isExploded = true;
    visual->SetActive(false);
    Object().DestroyAfter(RemoveAfterBlast);
    ShowBlast(explosionVFX, Position(), ExplosionRadius);

    for (const Ref<Enemy>& enemy : EnemiesQuery::Within(Position(), ExplosionRadius)) {
        // A launcher that is gone deals nothing more.
        if (!Source) break;
        const float distance = glm::distance(enemy->Position(), Position());
        const float falloff = 1 - distance / (2 * ExplosionRadius);
        DamageHelper::DealDamage(*Source, *enemy, enemy->Position(), Damage * falloff, IsCritical);
        if (IsIgnitionEnabled)
            enemy->SetIgnition(IgnitionDuration, Source, Damage * IgnitionDamageMultiplier);
    }
    explosionSound.Play();
    ReleaseSmallRockets();
}

void Missle::ReleaseSmallRockets() {
    if (SmallRockets <= 0) return;
    std::vector<Ref<Enemy>> targets = EnemiesQuery::Within(Position(), smallRocketsRange);
    if (targets.size() > static_cast<std::size_t>(SmallRockets)) targets.resize(SmallRockets);
    for (const Ref<Enemy>& enemy : targets) {
        const Ref<SmallMissle> rocket =
            smallMisslePrefab.Create({.position = Position(), .rotation = LookRotation(Axis::Up)});
        rocket->SetTarget(enemy->Position());
        rocket->Source = Source;
        rocket->Damage = Damage;
        rocket->IsCritical = IsCritical;
    }
}

}  // namespace Kelvarn::inline Bullets
