#pragma once

#include "Engine/Effects/Stroke.h"
#include "Engine/Rendering/Drawable.h"

namespace Engine {

/// A pulsing beam between two points in world space, with a flare at each. It starts hidden.
class BeamEffect final : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Draw(WorldView& view) const override;

    Vec3 StartPoint() const { return start; }
    Vec3 EndPoint() const { return end; }
    void SetStartPoint(Vec3 point) { start = point; }
    void SetEndPoint(Vec3 point) { end = point; }

    void Show() { isShown = true; }
    void Remove() { isShown = false; }
    bool IsShown() const { return isShown; }

    /// Repeated factors compound.
    void MultiplyWidth(float factor) { widthMultiplier *= factor; }
    float WidthMultiplier() const { return widthMultiplier; }

private:
    Stroke stroke;
    float flareSize = 3;  // In widths of the beam.
    float pulse = 0.15f;  // The share by which the width swings,
    float pulseRate = 9;  // so many times a second.
    Vec3 start;
    Vec3 end;
    bool isShown = false;
    float widthMultiplier = 1;
};

}  // namespace Engine
