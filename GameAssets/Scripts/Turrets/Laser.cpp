/*
 * Runs two routines side by side from creation: one switches the beams on and off, the other deals
 * damage at its own pace, and isFiring links them. The beams are laid out once, when they come on,
 * from the muzzle's position and direction. After that only the sweeping ones move, by a tween,
 * and each damage tick reads where they point at that moment. Aiming rests while isFiring is set,
 * so the turret does not turn away from beams already laid out.
 */
#include "GameAssets/Scripts/Turrets/Laser.h"

#include "Engine/Physics/Physics.h"
#include "GameAssets/Scripts/Audio/AudioManager.h"
#include "GameAssets/Scripts/Common/Extensions.h"
#include "GameAssets/Scripts/Constants.h"
#include "GameAssets/Scripts/Damage/DamageHelper.h"
#include "GameAssets/Scripts/Enemies/Enemy.h"
#include "GameAssets/Scripts/GeneralParameters.h"
#include "GameAssets/Scripts/Global.h"

namespace Kelvarn::inline Turrets {

namespace {

// At or below this game speed the hum of a beam is held back, as in a pause.
constexpr float SilentTimeScale = 0.1f;

Vec3 Turned(Vec3 direction, float degrees) {
    return Normalized(AngleAxis(degrees, Axis::Up) * direction);
}

}  // namespace

const ComponentRegistration<Laser> registration;

void Laser::Describe(Fields& fields) {
    Turret::Describe(fields);
    fields("beamDuration", beamDuration);
    fields("interval", interval);
    fields("fireRate", fireRate);
    fields("subLasersAngle", subLasersAngle);
    fields("sweepAngle", sweepAngle);
    fields("laser", laser);
    fields("laserReflection", laserReflection);
    fields("laserSubLaser1", laserSubLaser1);
    fields("laserSubLaser2", laserSubLaser2);
    fields("laserSweepLaser1", laserSweepLaser1);
    fields("laserSweepLaser2", laserSweepLaser2);
    fields("firePivots", firePivots);
    fields("rotationPivots", rotationPivots);
    fields("startShotSound", startShotSound);
    fields("loopSound", loopSound);
    fields("endShotSound", endShotSound);
    fields("shotVFX", shotVFX);
    fields("hitVFX", hitVFX, Optional);
    fields.Require(beamDuration > 0, "beamDuration", "must be above 0");
    fields.Require(interval >= 0, "interval", "must not be below 0");
    fields.Require(fireRate > 0, "fireRate", "must be above 0");
    fields.Require(!firePivots.empty(), "firePivots", "needs a muzzle in each tier model");
}

void Laser::OnCreate() {
    Turret::OnCreate();
    StartRoutine(SwitchBeam());
    StartRoutine(TickDamage());
}

void Laser::OnFrame() {
    if (!isFiring) {
        AimAtNearestEnemy(rotationPivots);
    } else if (loopSoundObject) {
        loopSoundObject->SetEnabled(Time::Scale() > SilentTimeScale);
    }
}

void Laser::OnDestroy() {
    // A turret can be destroyed with its beam on, and StopFiring is not called from here, so the
    // hum is ended by hand.
    if (loopSoundObject) loopSoundObject->Object().Destroy();
}

void Laser::Stop() {
    Turret::Stop();
    // Without this test, stopping during a pause would play the end sound for a beam that was not
    // on.
    if (isFiring) StopFiring();
}

bool Laser::TryApplyCard(const CardConfig& card) {
    switch (card.Type()) {
        // The value divides the pause: 1.25 turns 5 s into 4 s. SwitchBeam reads the interval at
        // its next wait, so a pause already running keeps its length.
        case ECardType::LaserReduceCooldown: interval /= card.FloatValue(); return true;
        case ECardType::LaserDuration: beamDuration *= card.FloatValue(); return true;
        case ECardType::LaserDamage: MultiplyDamage(card.FloatValue()); return true;
        case ECardType::LaserReflection: isReflectionEnabled = true; return true;
        case ECardType::LaserSubLasers: isSubLasersEnabled = true; return true;
        case ECardType::LaserSweep: ++sweepLasers; return true;
        case ECardType::LaserWidth:
            // Beams that are not in use yet widen as well, for the cards that bring them later.
            for (const Ref<BeamEffect>& beam : Beams()) beam->MultiplyWidth(card.FloatValue());
            return true;
        default: return false;
    }
}

std::vector<Ref<BeamEffect>> Laser::Beams() const {
    return {laser, laserReflection, laserSubLaser1, laserSubLaser2, laserSweepLaser1, laserSweepLaser2};
}

// The pause comes first: with an interval of 3 and a beamDuration of 2, the beam is on from 3 to 5
// s and from 8 to 10 s. isFiring is tested again after the wait because StartFiring leaves it
// unset when no muzzle is active, and Stop may have cleared it.
Routine Laser::SwitchBeam() {
    while (true) {
        co_await Seconds(interval);
        StartFiring();
        co_await Seconds(beamDuration);
        if (isFiring) StopFiring();
    }
}

void Laser::StartFiring() {
    const Ref<Transform> muzzle = ActiveMuzzle(firePivots);
    if (!muzzle) return;
    isFiring = true;
    const Vec3 origin = muzzle->Position();
    const Vec3 forward = muzzle->Forward();

    laser->SetStartPoint(origin);
    laser->SetEndPoint(origin + forward * Constants::ShotReach);
    laser->Show();
    // Must come after the main beam is set up: it reads that beam's start point and pulls its end
    // point back to the wall.
    if (isReflectionEnabled) Reflect(forward);

    if (isSubLasersEnabled) {
        // Dropping the height keeps the side beams level even if the muzzle is tilted.
        const Vec3 flat = SetY(forward, 0);
        laserSubLaser1->SetStartPoint(origin);
        laserSubLaser1->SetEndPoint(origin + Turned(flat, -subLasersAngle) * Constants::ShotReach);
        laserSubLaser2->SetStartPoint(origin);
        laserSubLaser2->SetEndPoint(origin + Turned(flat, subLasersAngle) * Constants::ShotReach);
        laserSubLaser1->Show();
        laserSubLaser2->Show();
    }
    // The first card brings the beam that starts at -sweepAngle, the second one the beam that
    // starts at the opposite side, so that the two cross in the middle.
    if (sweepLasers >= 1) Sweep(*laserSweepLaser1, -sweepAngle, sweepAngle);
    if (sweepLasers >= 2) Sweep(*laserSweepLaser2, sweepAngle, -sweepAngle);

    for (const Ref<ParticleSystem>& flash : shotVFX) {
        if (flash->Object().IsActive()) flash->Play();
    }
    startShotSound.Play();
    // With sounds switched off no hum is started and the reference stays null, hence the tests
    // before it is used.
    if (Global::AudioManager()->IsSoundsEnabled()) loopSoundObject = loopSound.Play();
}

void Laser::Reflect(Vec3 forward) {
    const Vec3 start = laser->StartPoint();
    const std::optional<Hit> wall = Physics::Raycast({start, Normalized(forward)}, Physics::Unlimited,
                                                     Global::GeneralParameters()->LaserWallLayer());
    // Without a wall to bounce off there is nothing to reflect; the main beam then runs its full length.
    if (!wall) return;
    const Vec3 point = SetY(wall->point, start.y);
    laser->SetEndPoint(point);
    // Mirrors the direction at the wall's normal: (0.6, 0, 0.8) against a normal of (-1, 0, 0) has
    // a dot product of -0.6 and becomes (-0.6, 0, 0.8). The height is dropped afterwards, so that
    // a slanted wall cannot send the beam up or down.
    const Vec3 reflected = Normalized(SetY(forward - 2 * glm::dot(forward, wall->normal) * wall->normal, 0));
    laserReflection->SetStartPoint(point);
    laserReflection->SetEndPoint(point + reflected * Constants::ShotReach);
    laserReflection->Show();
}

void Laser::Sweep(BeamEffect& beam, float fromAngle, float toAngle) {
    const Ref<Transform> muzzle = ActiveMuzzle(firePivots);
    // The middle of the arc is fixed here for the whole sweep, while the muzzle's position is read
    // again at each step.
    const Vec3 flat = SetY(muzzle->Forward(), 0);
    beam.SetStartPoint(muzzle->Position());
    beam.SetEndPoint(muzzle->Position() + Turned(flat, fromAngle) * Constants::ShotReach);
    // Turning through the same share of the arc is the spherical interpolation from one side to the other.
    Tweens::Value(beam, 0.0f, 1.0f, beamDuration, [&beam, muzzle, flat, fromAngle, toAngle](float share) {
        // With a sweepAngle of 30, a sweep from -30 to 30 stands at -15 degrees after a quarter of
        // the time.
        beam.SetEndPoint(muzzle->Position() +
                         Turned(flat, std::lerp(fromAngle, toAngle, share)) * Constants::ShotReach);
    }).SetEase(Ease::Linear);
    beam.Show();
}

void Laser::StopFiring() {
    isFiring = false;
    for (const Ref<BeamEffect>& beam : Beams()) {
        // The sweep is tied to its beam, so this ends it; otherwise it could go on moving the end
        // point of a beam that is off.
        Tweens::Kill(*beam);
        beam->Remove();
    }
    endShotSound.Play();
    if (loopSoundObject) loopSoundObject->Object().Destroy();
    // Cleared so that neither OnFrame nor OnDestroy reaches for the destroyed sound object.
    loopSoundObject = nullptr;
}

Routine Laser::TickDamage() {
    while (true) {
        // This clock also runs through the pauses and is not restarted with the beam, so the first
        // tick comes anywhere up to fireRate seconds after the beam is on.
        co_await Seconds(fireRate);
        if (!isFiring) continue;

        // One roll for the whole tick, whichever beams it reaches.
        bool isCritical = false;
        const float tickDamage = GetDamage(isCritical);
        // Each beam burns separately: an enemy standing where the main beam and a side beam
        // overlap is dealt the tick's damage by both.
        const Ref<Transform> muzzle = ActiveMuzzle(firePivots);
        if (muzzle)
            Burn(SetY(muzzle->Position(), Constants::ShotHeight), muzzle->Forward(), tickDamage, isCritical);

        // Only a beam that is shown burns: one that a card has enabled since the beam came on, or a
        // reflection that found no wall, has nothing to burn along.
        for (const Ref<BeamEffect>& beam :
             {laserReflection, laserSubLaser1, laserSubLaser2, laserSweepLaser1, laserSweepLaser2}) {
            if (!beam->IsShown()) continue;
            const Vec3 start = SetY(beam->StartPoint(), Constants::ShotHeight);
            // Only the direction matters here, since Burn normalises it. For a sweeping beam it is
            // the one reached at this tick.
            Burn(start, SetY(beam->EndPoint(), Constants::ShotHeight) - start, tickDamage, isCritical);
        }
    }
}

void Laser::Burn(Vec3 start, Vec3 direction, float tickDamage, bool isCritical) {
    const std::vector<Hit> hits = Physics::RaycastAll({start, Normalized(direction)}, Constants::ShotReach,
                                                      Global::GeneralParameters()->EnemiesLayer());
    for (const Hit& hit : hits) {
        const Ref<Enemy> enemy = hit.collider->Object().Find<Enemy>();
        // An earlier beam of the same tick may already have killed this enemy.
        if (!enemy || enemy->IsDead()) continue;
        DamageHelper::DealDamage(*this, *enemy, hit.point, tickDamage, isCritical);
        if (hitVFX) hitVFX.Create({.position = hit.point});
    }
}

}  // namespace Kelvarn::inline Turrets
