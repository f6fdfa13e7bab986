#pragma once

#include "Engine/Core/Fields.h"
#include "Engine/Resources/Color.h"

namespace Engine {

/// How a camera sees models: one sun, ambient light that differs above and below, and haze with distance.
struct Lighting {
    void Describe(Fields& fields) {
        fields("sunDirection", sunDirection);
        fields("sunColor", sunColor);
        fields("ambientAbove", ambientAbove);
        fields("ambientBelow", ambientBelow);
        fields("hazeColor", hazeColor);
        fields("hazeRange", hazeRange);
    }

    Vec3 sunDirection = -Axis::Up;  // The way the light travels.
    Color sunColor{0, 0, 0};
    Color ambientAbove;
    Color ambientBelow;
    Color hazeColor{0, 0, 0, 0};  // Its opacity is the most that the haze hides.
    Vec2 hazeRange{0, 1};         // The depths at which it begins and is thickest.
};

}  // namespace Engine
