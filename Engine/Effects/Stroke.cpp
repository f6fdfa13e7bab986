/*
 * Draws bright lines as strips of quads turned to the camera. Draw takes the middle row of the
 * sprite and has DrawBand lay it along the points, once in the stroke's color and once more,
 * usually narrower, for the core. DrawFlare shows the whole sprite around a single position
 * instead. Both add to the view's effectQuads, and both draw nothing without a sprite region.
 */
#include "Engine/Effects/Stroke.h"

#include "Engine/Rendering/WorldView.h"

namespace Engine {

namespace {

void DrawBand(WorldView& view, std::span<const Stroke::Point> points, const TextureRegion& profile,
              float width, Color color, float glow) {
    // The two pieces that meet at a point share its cross line, so the band has no gaps at its bends.
    const auto across = [&](std::size_t i) {
        // The direction at a point runs from the point before it to the one after; the first and
        // last points stand in for their missing neighbours.
        const Vec3 along =
            points[std::min(i + 1, points.size() - 1)].position - points[i == 0 ? 0 : i - 1].position;
        // At right angles to both the line and the sight line, so the band faces the eye. It
        // reaches half the width to each side: width 0.3 at strength 0.5 gives 0.075.
        return Normalized(glm::cross(along, points[i].position - view.eye)) *
               (width * points[i].strength / 2);
    };
    Vec3 fromSide = across(0);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Stroke::Point& from = points[i - 1];
        const Stroke::Point& to = points[i];
        const Vec3 toSide = across(i);
        view.effectQuads.Add(
            {from.position - fromSide, from.position + fromSide, to.position + toSide, to.position - toSide},
            profile, Paint(color.Faded(from.strength), glow), Paint(color.Faded(to.strength), glow));
        fromSide = toSide;
    }
}

}  // namespace

void Stroke::Describe(Fields& fields) {
    fields("sprite", sprite);
    fields("width", width);
    fields("color", color);
    fields("glow", glow);
    fields("coreShare", coreShare);
    fields("coreColor", coreColor);
}

void Stroke::Draw(WorldView& view, std::span<const Point> points, float widthFactor) const {
    const std::optional<TextureRegion> region =
        sprite ? sprite->Region(1, Atlas::Kind::Effect) : std::nullopt;
    // DrawBand reads the first point at once, so an empty span must not get there.
    if (!region || points.size() < 2) return;

    const TextureRegion profile = region->Part({{0, 0.5f}, {1, 0.5f}});
    DrawBand(view, points, profile, width * widthFactor, color, glow);
    if (coreShare > 0) DrawBand(view, points, profile, width * widthFactor * coreShare, coreColor, glow);
}

void Stroke::DrawFlare(WorldView& view, Vec3 position, float widthFactor) const {
    const std::optional<TextureRegion> region =
        sprite ? sprite->Region(1, Atlas::Kind::Effect) : std::nullopt;
    if (!region) return;

    for (const auto& [share, tint] : {std::pair(1.0f, color), std::pair(coreShare, coreColor)}) {
        const float half = width * widthFactor * share / 2;
        const QuadList::Corners corners =
            QuadList::CornersAround(position, view.right * half, view.up * half);
        view.effectQuads.Add(QuadList::PulledToward(view.eye, corners), *region, {tint, glow});
    }
}

}  // namespace Engine
