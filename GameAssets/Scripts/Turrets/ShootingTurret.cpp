/*
 * Fires volleys of bullets along the barrel on a timer. Creation starts one endless routine, and
 * each volley copies the values that cards have built up into its new bullets. Aiming runs apart
 * from firing, once a frame, so a volley simply leaves in whatever direction the active muzzle
 * faces at that moment.
 */
#include "GameAssets/Scripts/Turrets/ShootingTurret.h"

#include "GameAssets/Scripts/Bullets/Bullet.h"
#include "GameAssets/Scripts/Common/Extensions.h"
#include "GameAssets/Scripts/Constants.h"

namespace Kelvarn::inline Turrets {

const ComponentRegistration<ShootingTurret> registration;

void ShootingTurret::Describe(Fields& fields) {
    Turret::Describe(fields);
    fields("fireRate", fireRate);
    fields("shells", shells);
    fields("shellsAngle", shellsAngle);
    fields("fireAngle", fireAngle);
    fields("explosionRange", explosionRange);
    fields("bulletPrefabs", bulletPrefabs);
    fields("firePivots", firePivots);
    fields("rotationPivots", rotationPivots);
    fields("shotSound", shotSound);
    fields("shotVFX", shotVFX);
    fields.Require(fireRate > 0, "fireRate", "must be above 0");
    fields.Require(!bulletPrefabs.empty() && bulletPrefabs.size() >= firePivots.size(), "bulletPrefabs",
                   "needs a bullet for each tier");
}

void ShootingTurret::OnCreate() {
    Turret::OnCreate();
    StartRoutine(FireVolleys());
}

bool ShootingTurret::TryApplyCard(const CardConfig& card) {
    switch (card.Type()) {
        case ECardType::ShootingTurretDamage: MultiplyDamage(card.FloatValue()); return true;
        case ECardType::ShootingTurretAddBullet:
            // Factors multiply the running damage, so repeated cards compound: two of 0.9 leave
            // 0.81 of it for each bullet.
            bulletsAmount += card.IntValue();
            MultiplyDamage(card.FloatValue());
            return true;
        case ECardType::ShootingTurretRange:
            shells += card.IntValue();
            shellsAngle += card.FloatValue();
            return true;
        case ECardType::ShootingTurretRicochet: ricochets += card.IntValue(); return true;
        // The field holds seconds, so dividing speeds the gun up: a value of 1.25 turns 1 second
        // into 0.8.
        case ECardType::ShootingTurretFireRate: fireRate /= card.FloatValue(); return true;
        case ECardType::ShootingTurretExplosion: isExplosionEnabled = true; return true;
        // Counts even when taken before the explosion card, since the radius is only read once
        // explosions are on.
        case ECardType::ShootingTurretExplosionRange: explosionRange *= card.FloatValue(); return true;
        default: return false;
    }
}

Routine ShootingTurret::FireVolleys() {
    // The first volley comes after half an interval: at 2 seconds, volleys fall at 1, 3, 5 and so
    // on.
    co_await Seconds(fireRate * 0.5f);
    while (true) {
        Fire();
        co_await Seconds(fireRate);
    }
}

void ShootingTurret::Fire() {
    const Ref<Transform> muzzle = ActiveMuzzle(firePivots);
    // Only a muzzle is needed. Unlike the rocket launcher, the gun also fires with no enemy alive.
    if (!muzzle) return;
    // The height is dropped so that bullets fly level even when the barrel tilts toward its
    // target.
    const Vec3 forward = SetY(muzzle->Forward(), 0);
    // A tier beyond the last prefab keeps using the last one.
    const Template<Bullet>& prefab =
        bulletPrefabs[std::min(static_cast<std::size_t>(State()), bulletPrefabs.size() - 1)];
    for (int i = 0; i < bulletsAmount; ++i) {
        bool isCritical = false;
        const float shotDamage = GetDamage(isCritical);
        // The second and third bullet fan out; any further one follows the first.
        const float turn = i == 1 ? -fireAngle : i == 2 ? fireAngle : 0;
        // Only the muzzle's place on the ground plane is used; the height is the shared shot
        // height, whatever the tier model's size.
        const Ref<Bullet> bullet =
            prefab.Create({.position = SetY(muzzle->Position(), Constants::ShotHeight), .rotation = Quat()});
        bullet->Launch(AngleAxis(turn, Axis::Up) * forward, nullptr, false);
        bullet->Source = this;
        bullet->IsCritical = isCritical;
        bullet->Damage = shotDamage;
        bullet->Penetrations = bulletsPenetrations;
        bullet->Ricochets = ricochets;
        bullet->Shells = shells;
        bullet->ShellsAngle = shellsAngle;
        bullet->IsExplosionEnabled = isExplosionEnabled;
        // With the card every bullet carries a chance of 1. Without it, chance and radius keep the
        // values the prefab gave them.
        if (isExplosionEnabled) {
            bullet->ExplosionChance = 1;
            bullet->ExplosionRadius = explosionRange;
        }
    }
    shotSound.Play();
    for (const Ref<ParticleSystem>& flash : shotVFX) flash->Play();
}

}  // namespace Kelvarn::inline Turrets
