#pragma once

#include <vector>

#include "Engine/Effects/Stroke.h"
#include "Engine/Rendering/Drawable.h"

namespace Engine {

/// A flickering, jagged line through a list of transforms, which it follows; those that are gone are skipped.
/// Enabling and disabling switch it on and off.
class LightningEffect final : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Draw(WorldView& view) const override;

    const std::vector<Ref<Transform>>& Points() const { return points; }
    void SetPoints(std::vector<Ref<Transform>> value) { points = std::move(value); }

private:
    Stroke stroke;
    std::vector<Ref<Transform>> points;
    float lift = 0;  // How far above every point but the first it strikes.
    float pieceLength = 0.7f;
    float jaggedness = 0.35f;  // How far a bend may lie off the straight way.
    float flickerRate = 20;    // New shapes a second.
    float flareSize = 3;       // In widths of the line.
};

}  // namespace Engine
