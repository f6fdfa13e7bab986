#pragma once

#include "GameAssets/Scripts/Audio/AudioID.h"
#include "GameAssets/Scripts/Damage/IDamageSource.h"

namespace Kelvarn::inline Bullets {

class SmallMissle;

/// The rocket launcher's rocket. It flies a random wavy curve to the point where its target stood at launch,
/// and explodes there: full damage at the centre, half at the rim. It may set those it hits burning and
/// throw small rockets at enemies nearby.
class Missle final : public Component {
public:
    /// Seconds that a hit enemy burns, and the damage of each burn tick as a share of the rocket's.
    static constexpr float IgnitionDuration = 3.0f;
    static constexpr float IgnitionDamageMultiplier = 0.05f;

    void Describe(Fields& fields) override;

    /// Draws the curve to the point and starts the flight; called once, right after the rocket is made.
    void SetTarget(Vec3 target);

    /// The points that the flight passes after its start, the last being the target.
    const std::vector<Vec3>& Waypoints() const { return waypoints; }

    /// Set by the launcher after SetTarget; read when the rocket explodes.
    Ref<IDamageSource> Source;
    float Damage = 0;
    bool IsCritical = false;
    float ExplosionRadius = 0;
    bool IsIgnitionEnabled = false;
    int SmallRockets = 0;

private:
    // Hidden after its blast, it stays this long so that its trail can fade.
    static constexpr float RemoveAfterBlast = 3;

    void OnCreate() override;
    void OnFrame() override;

    void Explode();
    void ReleaseSmallRockets();

    float speed = 0;  // Sets the flight's time: the straight way from its first point, at this pace.
    Template<SceneObject> explosionVFX;  // Its size at scale 1 is a blast of radius 1.
    Ref<SceneObject> visual;
    AudioID explosionSound;
    float smallRocketsRange = 5;
    Template<SmallMissle> smallMisslePrefab;

    Vec3 lastPosition;
    std::vector<Vec3> waypoints;
    bool isExploded = false;
};

}  // namespace Kelvarn::inline Bullets
