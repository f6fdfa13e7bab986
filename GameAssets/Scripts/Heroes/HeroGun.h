#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Effects/ParticleSystem.h"
#include "GameAssets/Scripts/Common/Basics.h"

namespace Kelvarn::inline Bullets {
class Bullet;
}

namespace Kelvarn::inline Heroes {

/// One of the hero's guns: it fires a centred row of bullets, and side bullets that fly straight.
class HeroGun final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Main bullets first, then the side pairs.
    std::vector<Ref<Bullet>> Fire(const Template<Bullet>& bullet, int amount, bool useSubBullets,
                                  bool useExtraSubBullets, Ref<Transform> target, bool isPressed);

private:
    void OnCreate() override;
    void FireSidePair(const Template<Bullet>& bullet, Vec3 position, Vec3 forward, float angle,
                      std::vector<Ref<Bullet>>& bullets) const;

    float bulletSpacing = 0.1f;
    float subBulletsAngle = 5;  // Degrees.
    float extraSubBulletsAngle = 3;
    Ref<Transform> firePivot;
    Ref<ParticleSystem> shotVFX;
    Ref<SceneObject> fireTweensRoot;

    // Kick the barrel back on each shot.
    std::vector<Ref<Animator>> fireTweens;
};

}  // namespace Kelvarn::inline Heroes
