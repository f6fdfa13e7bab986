#pragma once

#include "Engine/Effects/TrailRenderer.h"
#include "GameAssets/Scripts/Audio/AudioID.h"
#include "GameAssets/Scripts/Damage/IDamageSource.h"

namespace Kelvarn::inline Enemies {
class Enemy;
}

namespace Kelvarn::inline Bullets {

/// The projectile of the hero and the machine gun. It flies straight or homes on a target, sweeps for hits
/// each physics step, and may pierce, explode, ricochet to the next enemy and spray shells. It lives 2 s.
class Bullet final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Set by whoever fires it, in the frame in which it is made.
    Ref<IDamageSource> Source;
    float Damage = 0;
    bool IsCritical = false;
    int Penetrations = 0;  // Enemy hits left.
    int Ricochets = 0;
    bool IsSubbulet = false;  // Half damage and size, and neither explodes nor sprays shells.
    bool IsExplosionEnabled = false;
    float ExplosionChance = 0;
    float ExplosionRadius = 0;
    int Shells = 0;
    float ShellsAngle = 0;               // Half the spray's width, in degrees.
    std::vector<Ref<Enemy>> IgnoreList;  // Enemies that a ricochet never picks again.

    float TotalDamage() const { return IsSubbulet ? Damage * 0.5f : Damage; }

    /// Homes on the target, unless there is none or the player is dragging.
    void Launch(Vec3 direction, Ref<Transform> target, bool isPressed);

    void SetLifetime(float value) { StartRoutine(EndAfter(value)); }

private:
    static constexpr float Lifetime = 2;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    void OnEnemyHit(Enemy& enemy, Vec3 point);
    void Explode(Vec3 point, const Enemy& struck);
    void Ricochet(Enemy& struck);
    void SprayShells();
    void CopyTo(Bullet& other) const;
    void End();
    Routine EndAfter(float seconds);

    float speed = 0;
    Template<SceneObject> destroyVFX;    // The impact, also where it expires.
    Template<SceneObject> explosionVFX;  // Its size at scale 1 is an explosion of radius 1.
    Ref<TrailRenderer> trail;
    AudioID explosionSound;
    Ref<SceneObject> visual;
    Template<Bullet> subbuletPrefab;

    bool isDestroyed = false;
    bool _isPressed = false;
    Vec3 lastPosition;
    Ref<Transform> _target;
    Vec3 _lastTargetPosition;
    Vec3 _direction;
};

}  // namespace Kelvarn::inline Bullets
