/*
 * Jumps to a point and explodes there once. OnFrame keeps the nose along the arc, the end of the
 * jump calls Explode, and the hidden object lingers for RemoveAfterBlast seconds. The thrower's
 * values are first read at the blast, so they may be set after SetTarget.
 */
#include "GameAssets/Scripts/Bullets/SmallMissle.h"

#include "GameAssets/Scripts/Bullets/Projectile.h"
#include "GameAssets/Scripts/Damage/DamageHelper.h"
#include "GameAssets/Scripts/Enemies/EnemiesQuery.h"
#include "GameAssets/Scripts/Enemies/Enemy.h"

namespace Kelvarn::inline Bullets {

const ComponentRegistration<SmallMissle> registration;

void SmallMissle::Describe(Fields& fields) {
    fields("damageMultiplier", damageMultiplier);
    fields("range", range);
    fields("explosionVFX", explosionVFX);
    fields("visual", visual);
    fields("explosionSound", explosionSound);
}

void SmallMissle::OnCreate() {
    lastPosition = Position();
}

void SmallMissle::OnFrame() {
    FaceAlongMotion(GetTransform(), lastPosition);
}

void SmallMissle::SetTarget(Vec3 target) {
    // The random time lets rockets thrown by the same blast land one after another.
    Tweens::Jump(GetTransform(), target, JumpHeight, Random.Range(ShortestJump, LongestJump))
        .SetEase(Ease::Linear)
        .OnComplete(this, &SmallMissle::Explode);
}

void SmallMissle::Explode() {
    if (isExploded) return;
    isExploded = true;
    visual->SetActive(false);
    Object().DestroyAfter(RemoveAfterBlast);
    ShowBlast(explosionVFX, Position(), range);
    for (const Ref<Enemy>& enemy : EnemiesQuery::Within(Position(), range)) {
        // A launcher that is gone deals nothing more.
        if (!Source) break;
        // Distance plays no part: at the default multiplier, Damage 100 deals 25 at the centre and
        // at the rim alike.
        DamageHelper::DealDamage(*Source, *enemy, enemy->Position(), Damage * damageMultiplier, IsCritical);
    }
    explosionSound.Play();
}

}  // namespace Kelvarn::inline Bullets
