#pragma once

#include "GameAssets/Scripts/Damage/IDamageSource.h"

namespace Kelvarn::inline Enemies {
class Enemy;
}

namespace Kelvarn::inline Bullets {

/// A drone's sting: it flies straight, sweeps for an enemy each frame, and ends at the first one that it
/// strikes; it neither pierces, explodes nor ricochets. Anything that is not a live enemy it passes through.
/// It lives 2 s.
class HiveDroneBullet final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Set by the drone that fires it, in the frame in which it is made.
    Ref<IDamageSource> Source;
    float Damage = 0;
    bool IsCritical = false;

    void Launch(Vec3 direction) { velocity = Normalized(direction) * speed; }

private:
    static constexpr float Lifetime = 2;

    void OnCreate() override;
    void OnFrame() override;

    void OnEnemyHit(Enemy& enemy, Vec3 point);

    float speed = 0;
    Template<SceneObject> destroyVFX;  // The impact.
    Ref<SceneObject> visual;

    bool isDestroyed = false;
    Vec3 velocity;
};

}  // namespace Kelvarn::inline Bullets
