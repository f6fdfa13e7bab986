/*
 * Fires bursts of beams that strike at once, by raycast, everyone on their line. LaunchBeam deals
 * the damage and returns those it struck; Fire uses that list to start ricochets and gathers the
 * lists of all beams for the blasts at the end. The lines drawn are only for show: they narrow and
 * vanish after the damage is done. Cards change counts and flags that are read again at each burst
 * or shot.
 */
#include "GameAssets/Scripts/Turrets/Railgun.h"

#include "Engine/Physics/Physics.h"
#include "GameAssets/Scripts/Common/Extensions.h"
#include "GameAssets/Scripts/Constants.h"
#include "GameAssets/Scripts/Damage/DamageHelper.h"
#include "GameAssets/Scripts/Enemies/EnemiesQuery.h"
#include "GameAssets/Scripts/Enemies/Enemy.h"
#include "GameAssets/Scripts/GeneralParameters.h"
#include "GameAssets/Scripts/Global.h"

namespace Kelvarn::inline Turrets {

namespace {

// Compares addresses, so two references to the same enemy count as one.
bool Contains(const std::vector<Ref<Enemy>>& enemies, const Enemy& enemy) {
    return std::ranges::any_of(enemies, [&](const Ref<Enemy>& other) { return other.Get() == &enemy; });
}

}  // namespace

const ComponentRegistration<Railgun> registration;

void Railgun::Describe(Fields& fields) {
    Turret::Describe(fields);
    fields("fireRate", fireRate);
    fields("beamsInterval", beamsInterval);
    fields("explosionRange", explosionRange);
    fields("explosionDamageMultiplier", explosionDamageMultiplier);
    fields("firePivots", firePivots);
    fields("rotationPivots", rotationPivots);
    fields("shotSound", shotSound);
    fields("shotVFX", shotVFX);
    fields("lineTemplates", lineTemplates);
    fields("beamsDuration", beamsDuration);
    fields("explosionTemplate", explosionTemplate);
    fields("hitVFX", hitVFX, Optional);
    fields.Require(fireRate > 0, "fireRate", "must be above 0");
    fields.Require(beamsInterval >= 0, "beamsInterval", "must not be below 0");
    fields.Require(beamsDuration > 0, "beamsDuration", "must be above 0");
    fields.Require(!firePivots.empty(), "firePivots", "needs a muzzle");
    fields.Require(!lineTemplates.empty(), "lineTemplates", "needs a line for each tier");
}

void Railgun::OnCreate() {
    Turret::OnCreate();
    StartRoutine(FireBursts());
}

bool Railgun::TryApplyCard(const CardConfig& card) {
    switch (card.Type()) {
        // The value divides the wait: 1.25 turns 2 s into 1.6 s.
        case ECardType::RailgunReduceCooldown: fireRate /= card.FloatValue(); return true;
        case ECardType::RailgunDamage: MultiplyDamage(card.FloatValue()); return true;
        case ECardType::RailgunCriticalChance: AddCriticalChance(card.FloatValue()); return true;
        case ECardType::RailgunRicochet: ricochets += card.IntValue(); return true;
        case ECardType::RailgunCriticalDamage: AddCriticalDamageMultiplier(card.FloatValue()); return true;
        case ECardType::RailgunExplosion: isExplosionEnabled = true; return true;
        case ECardType::RailgunDoubleBeam: beams += card.IntValue(); return true;
        default: return false;
    }
}

// The long wait starts after the last shot of a burst, so a burst's own length adds to the cycle.
// With a fireRate of 2, two beams and a beamsInterval of 0.2, shots come at 2, 2.2, 4.2 and 4.4 s.
Routine Railgun::FireBursts() {
    co_await Seconds(fireRate);
    while (true) {
        for (int shot = 0; shot < beams; ++shot) {
            if (shot > 0) co_await Seconds(beamsInterval);
            Fire();
        }
        co_await Seconds(fireRate);
    }
}

void Railgun::Fire() {
    // One roll for the whole shot, every beam and blast of it.
    bool isCritical = false;
    const float shotDamage = GetDamage(isCritical);
    // Shared by all muzzles of the shot, so a ricochet from a later muzzle does not aim at an
    // enemy that an earlier one struck. An enemy may still enter it twice, by standing in the way
    // of a second beam.
    std::vector<Ref<Enemy>> struck;
    for (const Ref<Transform>& muzzle : firePivots) {
        if (!muzzle->Object().IsActive()) continue;
        std::vector<Ref<Enemy>> last =
            LaunchBeam(muzzle->Position(), muzzle->Forward(), shotDamage, isCritical, nullptr);
        struck.insert(struck.end(), last.begin(), last.end());
        // Each ricochet leaves from one of those that the beam before it struck, toward one that this shot
        // has not struck yet.
        for (int i = 0; i < ricochets; ++i) {
            const Ref<Enemy> from = GetRandom(last);
            // A beam that struck nobody leaves nowhere to bounce from, which ends the chain for
            // this muzzle.
            if (!from) break;
            std::vector<Ref<Enemy>> targets = GetEnemies();
            std::erase_if(targets, [&](const Ref<Enemy>& enemy) { return Contains(struck, *enemy); });
            const Ref<Enemy> to = GetRandom(targets);
            if (!to) break;
            // The beam starts at the enemy it bounces off, which is passed along so that its own
            // ricochet does not strike it again.
            last = LaunchBeam(from->Position(), Normalized(to->Position() - from->Position()), shotDamage,
                              isCritical, from.Get());
            struck.insert(struck.end(), last.begin(), last.end());
        }
    }
    shotSound.Play();
    for (const Ref<ParticleSystem>& flash : shotVFX) flash->Play();
    // Comes last because it needs the complete list, ricochets included.
    if (isExplosionEnabled) Explode(struck, shotDamage, isCritical);
}

std::vector<Ref<Enemy>> Railgun::LaunchBeam(Vec3 start, Vec3 direction, float shotDamage, bool isCritical,
                                            const Enemy* excluded) {
    // The ray runs level at the height of the hit test, so a high muzzle or a target at another
    // height makes no difference to whom it crosses.
    const Ray ray{SetY(start, Constants::ShotHeight), Normalized(SetY(direction, 0))};
    std::vector<Ref<Enemy>> struck;
    for (const Hit& hit :
         Physics::RaycastAll(ray, Constants::ShotReach, Global::GeneralParameters()->EnemiesLayer())) {
        const Ref<Enemy> enemy = hit.collider->Object().Find<Enemy>();
        // An enemy is struck once by a beam, however many of its colliders the beam crosses.
        if (!enemy || enemy.Get() == excluded || Contains(struck, *enemy)) continue;
        struck.push_back(enemy);
        DamageHelper::DealDamage(*this, *enemy, hit.point, shotDamage, isCritical);
        // Faces back along the beam, toward where it came from.
        if (hitVFX) hitVFX.Create({.position = hit.point, .rotation = LookRotation(-ray.direction)});
    }
    DrawBeam(start, direction);
    return struck;
}

void Railgun::DrawBeam(Vec3 start, Vec3 direction) {
    // The tier picks the line, held to the last template: with three of them, a state of 5 uses
    // index 2. The list must not be empty, which Describe requires.
    const LineRenderer& original =
        *lineTemplates[std::min(static_cast<std::size_t>(State()), lineTemplates.size() - 1)];
    // Each beam narrows and destroys a copy of its own, so several can fade at once and the
    // template keeps its width.
    const Ref<LineRenderer> line = Copy(original);
    line->Object().SetActive(true);
    // A ricochet aimed up or down is a little shorter on the ground.
    line->SetPoints({SetY(start, Constants::ShotHeight),
                     SetY(start + direction * Constants::ShotReach, Constants::ShotHeight)});
    // The width is multiplied at every step, so that it narrows ever faster.
    Tweens::Value(*line, 1.0f, 0.0f, beamsDuration,
                  [line](float share) { line->SetWidthMultiplier(line->WidthMultiplier() * share); })
        .SetEase(Ease::InQuad)
        .OnComplete(*line, [line] { line->Object().Destroy(); });
}

void Railgun::Explode(const std::vector<Ref<Enemy>>& struck, float shotDamage, bool isCritical) {
    // Based on the damage already rolled, so a critical shot has stronger blasts too. With 100
    // damage and a multiplier of 0.5, a blast deals 50, and a neighbour within range of two
    // centres is dealt 50 twice.
    const float blastDamage = shotDamage * explosionDamageMultiplier;
    std::vector<Ref<Enemy>> burst;
    for (const Ref<Enemy>& centre : struck) {
        // An enemy struck by more than one beam of the shot is listed more than once, but bursts
        // only once.
        if (Contains(burst, *centre)) continue;
        burst.push_back(centre);
        const Vec3 at = centre->Position();
        // The effect is scaled by the same range that the search for neighbours uses, so its size
        // grows with the area that is hurt.
        explosionTemplate.Create({.position = at, .rotation = Quat()})->SetLocalScale(Vec3(explosionRange));
        // Those that an earlier blast of this shot has killed are hit no more.
        for (const Ref<Enemy>& neighbour : EnemiesQuery::Within(at, explosionRange)) {
            // The centre has had the beam's damage and is spared its own blast, though the blast
            // of another struck enemy close by can still hit it.
            if (neighbour.Get() != centre.Get())
                DamageHelper::DealDamage(*this, *neighbour, neighbour->Position(), blastDamage, isCritical);
        }
    }
}

}  // namespace Kelvarn::inline Turrets
