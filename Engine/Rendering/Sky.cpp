/*
 * Draws the backdrop as colour bands from top to bottom, then scatters stars over them. Positions,
 * sizes and twinkling speeds are drawn anew in the same order each frame, so only the clock
 * changes the picture.
 */
#include "Engine/Rendering/Sky.h"

#include <cmath>

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"

namespace Engine {

void Sky::Describe(Fields& fields) {
    fields("colors", colors);
    fields("starSprite", starSprite, Optional);
    fields("starCount", starCount);
    fields("starSizes", starSizes);
}

void Sky::Draw(QuadList& quads, float aspect) const {
    // Three colours lie at 1, 0 and -1. With fewer than two, no band is drawn and the division is
    // never reached.
    const auto height = [&](std::size_t index) { return 1 - 2.0f * index / (colors.size() - 1); };
    for (std::size_t lower = 1; lower < colors.size(); ++lower) {
        quads.Add(QuadList::CornersOf({{-1, height(lower)}, {1, height(lower - 1)}}), Atlas::Shared().Solid(),
                  colors[lower], colors[lower - 1]);
    }

    const std::optional<TextureRegion> star = starSprite ? starSprite->Region(0.25f) : std::nullopt;
    RandomGenerator random;  // Unseeded: the same stars in every frame.
    for (int i = 0; star && i < starCount; ++i) {
        const Vec2 center{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        // Multiplying the height by the aspect keeps stars square in a wide picture.
        const Vec2 half = Vec2(1, aspect) * random.Range(starSizes.x, starSizes.y);
        const auto twinkle = static_cast<float>(std::sin(Time::RealNow() * random.Range(0.5f, 2.5f) + i));
        quads.Add(QuadList::CornersOf({center - half, center + half}), *star,
                  Color().Faded(0.65f + 0.35f * twinkle));
    }
}

}  // namespace Engine
