#pragma once

#include <span>

#include "Engine/Rendering/Sprite.h"
#include "Engine/Resources/Color.h"

namespace Engine {

class WorldView;

/// The look of a line of light: a band that always faces the camera, with a narrower core along its middle.
/// Lines, trails, beams and lightning are all drawn with one.
struct Stroke {
    struct Point {
        Vec3 position;
        float strength = 1;  // Scales both width and opacity.
    };

    void Describe(Fields& fields);
    void Draw(WorldView& view, std::span<const Point> points, float widthFactor) const;

    /// The sprite as a round flare, as many times the stroke's width across.
    void DrawFlare(WorldView& view, Vec3 position, float widthFactor) const;

    Ref<const Sprite> sprite;  // Its middle row is laid across the band.
    float width = 0.3f;
    Color color;
    float glow = 0.4f;  // From 0, which covers what is behind it, to 1, which only adds light.
    float coreShare = 0.35f;
    Color coreColor;
};

}  // namespace Engine
