/*
 * Maps a share of the time to a share of the way, one formula for each ease. The Out forms feed
 * the remaining time to an accelerating curve and take the result from 1.
 */
#include "Engine/Tweening/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {

namespace {

float InBack(float t) {
    constexpr float SwingOfATenth = 1.70158f;
    // At t = 0.5 this is 0.25 * (0.5 - 0.85), about -0.09: it backs away before it sets off.
    return t * t * (t + SwingOfATenth * (t - 1));
}

}  // namespace

float Eased(Ease ease, float t) {
    const float rest = 1 - t;
    switch (ease) {
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - rest * rest;
        case Ease::OutCubic: return 1 - rest * rest * rest;
        case Ease::InOutSine: return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return 1 - InBack(rest);
        case Ease::Linear: break;
    }
    return t;
}

}  // namespace Engine
