/*
 * Flies a projectile, finds what it strikes and spawns the bullets that follow from a hit. Launch
 * sets the direction, OnFrame moves the bullet, and OnPhysicsStep sweeps the stretch covered since
 * the last step. A live enemy found there goes to OnEnemyHit, which deals damage, then handles
 * explosion, ricochet, shells and the penetration count. Ricochets and shells are new bullets
 * launched without a target. End shuts a bullet down, after its last hit or when an EndAfter timer
 * runs out.
 */
#include "GameAssets/Scripts/Bullets/Bullet.h"

#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Copy.h"
#include "GameAssets/Scripts/Common/Extensions.h"
#include "GameAssets/Scripts/Damage/DamageHelper.h"
#include "GameAssets/Scripts/Enemies/EnemiesQuery.h"
#include "GameAssets/Scripts/Enemies/Enemy.h"

namespace Kelvarn::inline Bullets {

namespace {

constexpr float HitRadius = 0.2f;

// Each enemy passed through weakens the next hit.
constexpr float PenetrationDecay = 0.75f;

// A homing bullet aims this high above its target's feet at launch, and then at the body.
constexpr float LaunchAimHeight = 1;
constexpr float BodyHeight = 0.5f;

constexpr int ShellPenetrations = 100;
constexpr float ShortestShellLife = 0.08f;
constexpr float LongestShellLife = 0.45f;

// Once ended, a bullet stays hidden this long so that its trail can fade.
constexpr float TrailFadeSeconds = 3;

constexpr float SubbuletTrailWidth = 0.75f;

}  // namespace

const ComponentRegistration<Bullet> registration;

void Bullet::Describe(Fields& fields) {
    fields("speed", speed);
    fields("destroyVFX", destroyVFX);
    fields("explosionVFX", explosionVFX);
    fields("trail", trail, Optional);
    fields("explosionSound", explosionSound);
    fields("visual", visual);
    fields("subbuletPrefab", subbuletPrefab, Optional);
}

void Bullet::OnCreate() {
    Object().DestroyAfter(Lifetime);
    lastPosition = Position();
}

// SprayShells marks a shell only after making it, so the shrinking waits for the first frame
// instead of being done in OnCreate.
void Bullet::OnFirstFrame() {
    if (!IsSubbulet) return;
    GetTransform().SetLocalScale(GetTransform().LocalScale() * 0.5f);
    if (trail) {
        trail->SetDuration(trail->Duration() * 0.5f);
        trail->SetWidthMultiplier(trail->WidthMultiplier() * SubbuletTrailWidth);
    }
}

void Bullet::Launch(Vec3 direction, Ref<Transform> target, bool isPressed) {
    _target = target;
    _isPressed = isPressed;
    if (!target || isPressed) {
        _direction = glm::normalize(direction);
        GetTransform().SetRotation(LookRotation(direction));
        return;
    }
    _direction = glm::normalize(target->Position() + Axis::Up * LaunchAimHeight - Position());
    GetTransform().SetRotation(LookRotation(_direction));
    _lastTargetPosition = target->Position() + Axis::Up * BodyHeight;
}

void Bullet::OnFrame() {
    const float step = speed * Time::Delta();
    if (!_target || _isPressed) {
        if (glm::length(_direction) > 0.1f) GetTransform().SetRotation(LookRotation(_direction));
        GetTransform().SetPosition(Position() + _direction * step);
        return;
    }
    const Vec3 toTarget = _lastTargetPosition - Position();
    // Within about 0.32 units, the root of 0.1, the old direction is kept, as so short a remainder
    // gives no steady heading.
    if (glm::dot(toTarget, toTarget) > 0.1f) {
        _direction = glm::normalize(toTarget);
        GetTransform().SetRotation(LookRotation(_direction));
    }
    _lastTargetPosition = _target->Position() + Axis::Up * BodyHeight;
    const Vec3 way = _lastTargetPosition - Position();
    const float distance = glm::length(way);
    // Landing on the point once a step reaches it prevents overshooting and a division by 0. With
    // a step of 0.3 and 0.2 left, it moves 0.2.
    GetTransform().SetPosition(distance <= step ? _lastTargetPosition : Position() + way / distance * step);
}

void Bullet::OnPhysicsStep() {
    if (isDestroyed) return;
    // The sweep covers the whole way since the last physics step, so a fast bullet cannot jump
    // over an enemy between two positions.
    const Vec3 movement = Position() - lastPosition;
    const float length = glm::length(movement);
    if (length > 0) {
        if (const std::optional<Hit> hit =
                Physics::SphereCast({lastPosition, movement / length}, HitRadius, length)) {
            const Ref<Enemy> enemy = hit->collider->Object().FindInParents<Enemy>();
            if (enemy && !enemy->IsDead()) OnEnemyHit(*enemy, hit->point);
        }
    }
    lastPosition = Position();
}

// Ricochets and shells are made before the decay, so they start with the damage of this hit. With
// Damage 100 and 3 Penetrations, a full-size bullet deals 100, 75 and 56.25, then ends. A count of
// 0 or 1 ends it at the first hit.
void Bullet::OnEnemyHit(Enemy& enemy, Vec3 point) {
    // Without a target, a piercing bullet flies on along its direction instead of homing on the
    // enemy it has just struck.
    _target = nullptr;
    destroyVFX.Create({.position = point});
    if (Source) DamageHelper::DealDamage(*Source, enemy, point, TotalDamage(), IsCritical);
    Explode(point, enemy);
    Ricochet(enemy);
    SprayShells();
    --Penetrations;
    Damage *= PenetrationDecay;
    if (Penetrations <= 0) End();
}

void Bullet::Explode(Vec3 point, const Enemy& struck) {
    if (!IsExplosionEnabled || IsSubbulet || Random.Value() > ExplosionChance) return;
    const Ref<SceneObject> blast = explosionVFX.Create({.position = point});
    blast->GetTransform().SetLocalScale(Vec3(ExplosionRadius));

    for (const Ref<Enemy>& enemy : EnemiesQuery::Within(point, ExplosionRadius)) {
        // The struck enemy is left out because it has already taken the direct hit.
        if (enemy && enemy.Get() != &struck && Source)
            DamageHelper::DealDamage(*Source, *enemy, enemy->Position(), TotalDamage(), IsCritical);
    }
    explosionSound.Play();
}

// Sends a copy at the nearest enemy not yet on the list. List and remaining count pass to the
// copy, so the chain does not pick the same enemy twice: a bullet with 2 Ricochets and no piercing
// can strike three enemies. The count drops even when no enemy is left to pick.
void Bullet::Ricochet(Enemy& struck) {
    if (Ricochets <= 0) return;
    IgnoreList.push_back(struck);
    --Ricochets;

    const Ref<Enemy> next = EnemiesQuery::NearestTo(Position(), [&](const Enemy& enemy) {
        return std::ranges::none_of(IgnoreList,
                                    [&](const Ref<Enemy>& ignored) { return ignored.Get() == &enemy; });
    });
    if (!next) return;

    const Ref<Bullet> copy = Copy(*this, {.position = Position(), .rotation = GetTransform().Rotation()});
    CopyTo(*copy);
    copy->Ricochets = Ricochets;
    copy->IsExplosionEnabled = IsExplosionEnabled;
    copy->ExplosionChance = ExplosionChance;
    copy->ExplosionRadius = ExplosionRadius;
    copy->IgnoreList = IgnoreList;
    copy->Shells = Shells;
    copy->ShellsAngle = ShellsAngle;
    // With 0 left, the copy ends at its first hit, after it has made its own ricochet.
    copy->Penetrations = 0;
    copy->IsSubbulet = false;
    copy->Launch(next->Position() + Axis::Up * BodyHeight - Position(), nullptr, false);
}

// Each shell takes a random direction between two edges turned about the vertical: a ShellsAngle
// of 30 gives a fan 60 degrees wide. The mix of two unit vectors is shorter than 1, which Launch
// corrects by normalizing.
void Bullet::SprayShells() {
    if (IsSubbulet || Shells <= 0) return;
    const Vec3 left = glm::normalize(AngleAxis(-ShellsAngle, Axis::Up) * _direction);
    const Vec3 right = glm::normalize(AngleAxis(ShellsAngle, Axis::Up) * _direction);
    for (int i = 0; i < Shells; ++i) {
        const float t = Random.Value();
        const Placement placement{.position = Position(), .rotation = GetTransform().Rotation()};
        const Ref<Bullet> shell = subbuletPrefab ? subbuletPrefab.Create(placement) : Copy(*this, placement);
        CopyTo(*shell);
        shell->IsSubbulet = true;
        // So high a count leaves it to the timer below, in practice, to end the shell.
        shell->Penetrations = ShellPenetrations;
        shell->Launch(LerpUnclamped(left, right, t), nullptr, false);
        shell->StartRoutine(shell->EndAfter(Random.Range(ShortestShellLife, LongestShellLife)));
    }
}

void Bullet::CopyTo(Bullet& other) const {
    other.Source = Source;
    other.Damage = Damage;
    other.IsCritical = IsCritical;
}

Routine Bullet::EndAfter(float seconds) {
    co_await Seconds(seconds);
    // A hit may have ended the bullet during the wait; a second impact effect must not follow.
    if (isDestroyed) co_return;
    destroyVFX.Create({.position = Position()});
    End();
}

void Bullet::End() {
    isDestroyed = true;
    visual->SetActive(false);
    Object().DestroyAfter(TrailFadeSeconds);
    SetEnabled(false);
}

}  // namespace Kelvarn::inline Bullets
