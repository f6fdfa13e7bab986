/*
 * Holds a list of points, a stroke and a width factor that Draw combines; changes by the setters
 * show at the next draw.
 */
#pragma once

#include <vector>

#include "Engine/Effects/Stroke.h"
#include "Engine/Rendering/Drawable.h"

namespace Engine {

/// A line through points in world space.
class LineRenderer final : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Draw(WorldView& view) const override;

    const std::vector<Vec3>& Points() const { return points; }
    void SetPoints(std::vector<Vec3> value) { points = std::move(value); }

    float WidthMultiplier() const { return widthMultiplier; }
    // Replaces the factor, so repeated calls do not compound.
    void SetWidthMultiplier(float value) { widthMultiplier = value; }

private:
    Stroke stroke;
    std::vector<Vec3> points;
    float widthMultiplier = 1;
};

}  // namespace Engine
