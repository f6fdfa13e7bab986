/*
 * Turns one call of Fire into a volley: a centred row of main bullets, then up to two side pairs,
 * then the shot effects. All of them start from the fire pivot at one fixed height and are
 * launched before they are returned. The caller, HeroController::Fire, sets their damage
 * afterwards.
 */
#include "GameAssets/Scripts/Heroes/HeroGun.h"

#include "GameAssets/Scripts/Bullets/Bullet.h"
#include "GameAssets/Scripts/Common/Extensions.h"
#include "GameAssets/Scripts/Constants.h"

namespace Kelvarn::inline Heroes {

const ComponentRegistration<HeroGun> registration;

void HeroGun::Describe(Fields& fields) {
    fields("bulletSpacing", bulletSpacing);
    fields("subBulletsAngle", subBulletsAngle);
    fields("extraSubBulletsAngle", extraSubBulletsAngle);
    fields("firePivot", firePivot);
    fields("shotVFX", shotVFX, Optional);
    fields("fireTweensRoot", fireTweensRoot, Optional);
}

void HeroGun::OnCreate() {
    // Collected once, inactive ones included; without a root the list stays empty and Fire plays
    // no animation.
    if (fireTweensRoot) fireTweens = fireTweensRoot->FindAllInChildren<Animator>(Search::IncludeInactive);
}

std::vector<Ref<Bullet>> HeroGun::Fire(const Template<Bullet>& bullet, int amount, bool useSubBullets,
                                       bool useExtraSubBullets, Ref<Transform> target, bool isPressed) {
    std::vector<Ref<Bullet>> bullets;
    bullets.reserve(
        static_cast<std::size_t>(amount + (useSubBullets ? 2 : 0) + (useExtraSubBullets ? 2 : 0)));
    // The pivot's own height is replaced, so bullets fly level with one another however the gun is
    // posed.
    const Vec3 position = SetY(firePivot->Position(), Constants::ShotHeight);
    const Vec3 forward = SetY(firePivot->Forward(), 0);
    for (int i = 0; i < amount; ++i) {
        // Centres the row: with a spacing of 0.1, three bullets sit at -0.1, 0 and 0.1, two at
        // -0.05 and 0.05. Dividing as floats keeps the half step for even amounts.
        const float offset = bulletSpacing * (static_cast<float>(i) - static_cast<float>(amount - 1) / 2);
        const Ref<Bullet> shot =
            bullet.Create({.position = position + firePivot->Right() * offset, .rotation = Quat()});
        shot->Launch(forward, target, isPressed);
        bullets.push_back(shot);
    }
    if (useSubBullets) FireSidePair(bullet, position, forward, subBulletsAngle, bullets);
    if (useExtraSubBullets) FireSidePair(bullet, position, forward, extraSubBulletsAngle, bullets);

    if (shotVFX) shotVFX->Play();
    for (const Ref<Animator>& tween : fireTweens) {
        if (tween) tween->Play("Fire");
    }
    return bullets;
}

void HeroGun::FireSidePair(const Template<Bullet>& bullet, Vec3 position, Vec3 forward, float angle,
                           std::vector<Ref<Bullet>>& bullets) const {
    // An angle of 5 sends one bullet 5 degrees to each side of forward, both from the centre of
    // the row.
    for (const float turn : {-angle, angle}) {
        const Ref<Bullet> shot = bullet.Create({.position = position, .rotation = Quat()});
        // No target is passed, so the gun gives side bullets nothing to follow.
        shot->Launch(glm::normalize(AngleAxis(turn, Axis::Up) * forward), nullptr, false);
        shot->IsSubbulet = true;
        bullets.push_back(shot);
    }
}

}  // namespace Kelvarn::inline Heroes
