/*
 * Fires timed salvos at the spot where one enemy stands. Creation starts a single endless routine
 * that waits and then fires. Cards only change plain fields, and each shot copies those fields
 * into its rockets, so a card takes effect from the next salvo.
 */
#include "GameAssets/Scripts/Turrets/RocketLauncher.h"

#include "GameAssets/Scripts/Bullets/Missle.h"
#include "GameAssets/Scripts/Enemies/Enemy.h"

namespace Kelvarn::inline Turrets {

const ComponentRegistration<RocketLauncher> registration;

void RocketLauncher::Describe(Fields& fields) {
    Turret::Describe(fields);
    fields("fireRate", fireRate);
    fields("range", range);
    fields("misslePrefabs", misslePrefabs);
    fields("firePivots", firePivots);
    fields("rotationPivots", rotationPivots);
    fields("shotVFX", shotVFX);
    fields("shotSound", shotSound);
    fields.Require(fireRate > 0, "fireRate", "must be above 0");
    fields.Require(range > 0, "range", "must be above 0");
    // The emptiness test is needed on its own: with no pivots the size test alone would pass, and
    // Fire takes 1 from the size to find the last prefab.
    fields.Require(!misslePrefabs.empty() && misslePrefabs.size() >= firePivots.size(), "misslePrefabs",
                   "needs a rocket for each tier");
}

void RocketLauncher::OnCreate() {
    Turret::OnCreate();
    StartRoutine(FireSalvos());
}

bool RocketLauncher::TryApplyCard(const CardConfig& card) {
    switch (card.Type()) {
        case ECardType::RocketLauncherDamage: MultiplyDamage(card.FloatValue()); return true;
        // More rockets, each scaled by the card's factor: with values 1 and 0.8, one rocket of 100
        // becomes two of 80.
        case ECardType::RocketLauncherAddRocket:
            bulletsAmount += card.IntValue();
            MultiplyDamage(card.FloatValue());
            return true;
        case ECardType::RocketLauncherRadius: range *= card.FloatValue(); return true;
        case ECardType::RocketLauncherAddRocketPlus: bulletsAmount += card.IntValue(); return true;
        case ECardType::RocketLauncherIgnitionRockets: isIgnitionEnabled = true; return true;
        case ECardType::RocketLauncherSmallRockets: smallRockets += card.IntValue(); return true;
        default: return false;
    }
}

Routine RocketLauncher::FireSalvos() {
    while (true) {
        // The wait comes first, so a new launcher stays quiet for one full interval. The rate is
        // read again on each pass.
        co_await Seconds(fireRate);
        Fire();
    }
}

void RocketLauncher::Fire() {
    const Ref<Transform> launcher = ActiveMuzzle(firePivots);
    const std::vector<Ref<Enemy>> enemies = GetEnemies();
    // With nobody alive the salvo is skipped whole: no rocket, no sound, no flash.
    if (!launcher || enemies.empty()) return;
    // The enemy that came first, which need not be the nearest.
    const Vec3 target = enemies.front()->Position();
    // The tier follows the number of models, which is not checked against the prefabs, so the
    // index is held to the last one: with 3 prefabs, tier 4 uses index 2.
    const Template<Missle>& prefab =
        misslePrefabs[std::min(static_cast<std::size_t>(State()), misslePrefabs.size() - 1)];
    for (int i = 0; i < bulletsAmount; ++i) {
        bool isCritical = false;
        // Rolled for each rocket, so one salvo can mix critical and plain hits.
        const float rocketDamage = GetDamage(isCritical);
        const Ref<Missle> rocket =
            prefab.Create({.position = launcher->Position(), .rotation = LookRotation(launcher->Forward())});
        rocket->SetTarget(target);
        rocket->Source = this;
        rocket->Damage = rocketDamage;
        rocket->IsCritical = isCritical;
        rocket->ExplosionRadius = range;
        rocket->IsIgnitionEnabled = isIgnitionEnabled;
        rocket->SmallRockets = smallRockets;
    }
    shotSound.Play();
    for (const Ref<ParticleSystem>& flash : shotVFX) flash->Play();
}

}  // namespace Kelvarn::inline Turrets
