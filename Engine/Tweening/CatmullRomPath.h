#pragma once

#include <span>
#include <vector>

#include "Engine/Core/Math.h"

namespace Engine {

/// A smooth curve through a row of points, measured so that it can be travelled at an even pace.
class CatmullRomPath {
public:
    /// Each stretch between two of the points is measured in `resolution` straight pieces.
    CatmullRomPath(std::vector<Vec3> points, int resolution);

    /// The point at that share, 0..1, of the curve's length.
    Vec3 At(float share) const;

private:
    /// The point at a place counted in stretches: 1.5 is halfway from the second point to the third.
    Vec3 Evaluate(float place) const;

    std::vector<Vec3> points;
    int resolution;
    std::vector<float> lengthUpToPiece;
};

}  // namespace Engine
