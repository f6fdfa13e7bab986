#include "GameAssets/Scripts/Bullets/HiveDroneBullet.h"

#include "Engine/Physics/Physics.h"
#include "GameAssets/Scripts/Damage/DamageHelper.h"
#include "GameAssets/Scripts/Enemies/Enemy.h"

namespace Kelvarn::inline Bullets {

namespace {

constexpr float HitRadius = 0.2f;

// Once it has struck, a bullet stays hidden this long so that its trail can fade.
constexpr float TrailFadeSeconds = 3;

}  // namespace

const ComponentRegistration<HiveDroneBullet> registration;

void HiveDroneBullet::Describe(Fields& fields) {
    fields("speed", speed);
    fields("destroyVFX", destroyVFX);
    fields("visual", visual);
    fields.Require(speed > 0, "speed", "must be above 0");
}

void HiveDroneBullet::OnCreate() {
    Object().DestroyAfter(Lifetime);
}

void HiveDroneBullet::OnFrame() {
    if (isDestroyed) return;
    const Vec3 from = Position();
    const Vec3 next = from + velocity * Time::Delta();
    const float distance = glm::distance(from, next);
    if (distance > 0) {
        if (const std::optional<Hit> hit =
                Physics::SphereCast({from, (next - from) / distance}, HitRadius, distance)) {
            const Ref<Enemy> enemy = hit->collider->Object().FindInParents<Enemy>();
            if (enemy && !enemy->IsDead()) return OnEnemyHit(*enemy, hit->point);
        }
    }
    GetTransform().SetPosition(next);
}

void HiveDroneBullet::OnEnemyHit(Enemy& enemy, Vec3 point) {
    destroyVFX.Create({.position = point})->SetActive(true);
    // The hive may be gone, blown up with a lost stage, while its stings are still on their way.
    if (Source) DamageHelper::DealDamage(*Source, enemy, point, Damage, IsCritical);
    isDestroyed = true;
    SetEnabled(false);
    visual->SetActive(false);
    Object().DestroyAfter(TrailFadeSeconds);
}

}  // namespace Kelvarn::inline Bullets
