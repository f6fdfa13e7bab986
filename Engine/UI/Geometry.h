#pragma once

#include <array>

#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"

namespace Engine {

/// The two directions of a layout; each is the index of its coordinate.
enum Direction { Across, Upward };

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// From (0, 0) for the lower left to (1, 1) for the upper right.
inline Vec2 SharesOf(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, 2 - index / 3) / 2.0f;
}

/// A width or a height. Designer data writes a number of canvas units, `fill` or `fit`.
struct Length {
    enum class Kind {
        Fixed,
        /// All the room that the parent gives.
        Fill,
        /// Just enough for the rectangle's text or laid-out children.
        Fit,
    };

    Kind kind = Kind::Fill;
    float units = 0;
};

/// Room on each side: [left, top, right, bottom], or one number for all.
struct Insets {
    std::array<float, 4> sides{};

    Vec2 Total() const { return {sides[0] + sides[2], sides[1] + sides[3]}; }

    Area Inside(const Area& area) const {
        const Vec2 min = area.min + Vec2(sides[0], sides[3]);
        return {min, glm::max(min, area.max - Vec2(sides[2], sides[1]))};
    }
};

/// The upright area about four corners, each first converted to a point of the plane wanted.
template <class Convert>
Area AreaAbout(const std::array<Vec3, 4>& corners, Convert convert) {
    Area area{convert(corners[0]), convert(corners[0])};
    for (const Vec3& corner : corners)
        area = {glm::min(area.min, convert(corner)), glm::max(area.max, convert(corner))};
    return area;
}

void DescribeValue(Fields& fields, Length& length);
void DescribeValue(Fields& fields, Insets& insets);

}  // namespace Engine
