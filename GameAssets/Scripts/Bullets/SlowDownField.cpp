/*
 * Flies a field to a point, plants it, and then works on enemies along two separate paths: OnFrame
 * renews the slowdown each frame, while the DealDamage routine ticks on its own clock. Plant first
 * copies the turret's values, and both paths use the copies. The delayed shrink that Plant starts
 * leads to End, which lets go of the enemies, may explode, and destroys the object.
 */
#include "GameAssets/Scripts/Bullets/SlowDownField.h"

#include "GameAssets/Scripts/Bullets/Projectile.h"
#include "GameAssets/Scripts/Common/Extensions.h"
#include "GameAssets/Scripts/Damage/DamageHelper.h"
#include "GameAssets/Scripts/Enemies/EnemiesQuery.h"
#include "GameAssets/Scripts/Enemies/Enemy.h"
#include "GameAssets/Scripts/Turrets/Inhibitor.h"

namespace Kelvarn::inline Bullets {

const ComponentRegistration<SlowDownField> registration;

void SlowDownField::Describe(Fields& fields) {
    fields("fireRate", fireRate);
    fields("speed", speed);
    fields("flyVFX", flyVFX);
    fields("fieldVFX", fieldVFX);
    fields("explosionDamageMultiplier", explosionDamageMultiplier);
    fields("explosionVFX", explosionVFX);
    fields("explosionSound", explosionSound);
    fields.Require(fireRate > 0, "fireRate", "must be above 0");
    fields.Require(speed > 0, "speed", "must be above 0");
}

void SlowDownField::OnCreate() {
    ScaleAppear(GetTransform(), PopInSeconds);
}

void SlowDownField::SetTarget(Vec3 position) {
    // Time is distance over speed, so the pace is the same for near and far targets: 12 units at
    // speed 6 take 2 s.
    Tweens::Move(GetTransform(), position, glm::distance(Position(), position) / speed)
        .SetEase(Ease::Linear)
        .OnComplete(this, &SlowDownField::Plant);
}

void SlowDownField::Plant() {
    range = Range;
    multiplier = MovementSpeedMultiplier;
    isExplosionEnabled = IsExplosionEnabled;

    flyVFX->SetActive(false);
    ScaleDisappear(GetTransform(), ShrinkSeconds, false, {this, &SlowDownField::End}, Duration);
    fieldVFX->Object().SetActive(true);
    fieldVFX->SetLocalScale(Vec3(range));
    ScaleAppear(*fieldVFX, PlantPopInSeconds);
    isPlanted = true;
    StartRoutine(DealDamage(range));
}

void SlowDownField::OnFrame() {
    if (!isPlanted) return;
    const std::vector<Ref<Enemy>> inside = EnemiesQuery::Within(Position(), range);
    // Enemies outside are visited too, so that one who has walked out since the last frame is let
    // go.
    for (const Ref<Enemy>& enemy : EnemiesQuery::All()) {
        // Mini-bosses and bosses are never slowed.
        const bool isHeld =
            enemy->Config()->Type() == EEnemyType::Normal && std::ranges::find(inside, enemy) != inside.end();
        enemy->SetSlowDown(*this, isHeld, multiplier);
    }
}

Routine SlowDownField::DealDamage(float radius) {
    while (true) {
        // The wait comes first, so planting itself hurts nobody; the first tick falls fireRate
        // seconds later.
        co_await Seconds(fireRate);
        // A turret that is gone deals nothing more.
        if (!Source) continue;
        bool isCritical = false;
        // Asked once a tick, so those hit together share one damage and one critical flag.
        const float damage = Source->GetDamage(isCritical);
        for (const Ref<Enemy>& enemy : EnemiesQuery::Within(Position(), radius))
            DamageHelper::DealDamage(*Source, *enemy, enemy->Position(), damage, isCritical);
    }
}

void SlowDownField::End() {
    ReleaseAll();
    // Explode uses Source unchecked, so it must be tested here.
    if (isExplosionEnabled && Source) Explode(range);
    Object().Destroy();
}

void SlowDownField::Explode(float radius) {
    ShowBlast(explosionVFX, Position(), radius);
    bool isCritical = false;
    const float damage = Source->GetDamage(isCritical) * explosionDamageMultiplier;
    for (const Ref<Enemy>& enemy : EnemiesQuery::Within(Position(), radius))
        DamageHelper::DealDamage(*Source, *enemy, enemy->Position(), damage, isCritical);
    explosionSound.Play();
}

void SlowDownField::OnDestroy() {
    // However it goes, nobody stays slow on its account.
    ReleaseAll();
}

// A field destroyed in flight comes through here as well, with multiplier still at its default of
// 1.
void SlowDownField::ReleaseAll() {
    for (const Ref<Enemy>& enemy : EnemiesQuery::All()) enemy->SetSlowDown(*this, false, multiplier);
}

}  // namespace Kelvarn::inline Bullets
