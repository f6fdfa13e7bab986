/*
 * Draws a rectangle as a plain colour, a whole sprite or nine slices of one. Draw first rules out
 * what cannot be seen, then picks the way, and leaves the nine slices to DrawSliced. Both ask the
 * sprite for a region at the scale in pixels at which it will appear, and draw nothing if there is
 * none.
 */
#include "Engine/UI/Image.h"

namespace Engine {

const ComponentRegistration<Image> registration;

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", sprite, Optional);
    fields("mode", mode);
    fields("sliceScale", sliceScale);
    fields("glow", glow);
}

void Image::Draw(QuadList& quads, float opacity) const {
    const Color color = GetColor().Faded(opacity);
    Area area = GetRect().LocalArea();
    if (color.a <= 0 || area.IsEmpty()) return;

    const Paint paint(color, glow);
    if (!sprite)
        return quads.Add(QuadList::CornersOf(area, GetTransform().Matrix()), Atlas::Shared().Solid(), paint);
    // The divisions by the sprite's size, here and in DrawSliced, rely on this check.
    if (sprite->Size() == Vec2()) return;
    if (mode == Mode::Sliced) return DrawSliced(quads, paint);

    const Vec2 stretch = area.Size() / sprite->Size();
    // A sprite of 100 by 50 in a rectangle of 200 by 200 has a stretch of (2, 4). Fit takes 2 and
    // shrinks the area to 200 by 100. Stretch keeps the area, and takes 4 only to ask for enough
    // detail along the more stretched side.
    const float scale = mode == Mode::Fit ? std::min(stretch.x, stretch.y) : std::max(stretch.x, stretch.y);
    if (mode == Mode::Fit) area = area.Place(sprite->Size() * scale, Vec2(0.5f));
    if (const std::optional<TextureRegion> region = sprite->Region(scale * PixelsPerUnit())) {
        quads.Add(QuadList::CornersOf(area, GetTransform().Matrix()), *region, paint);
    }
}

void Image::DrawSliced(QuadList& quads, Paint paint) const {
    const Area area = GetRect().LocalArea();
    const Vec2 room = area.Size() / sprite->Size();
    // The corners never outgrow the rectangle: a sprite 64 wide in a room 32 wide gets at most
    // 0.5, so its quarters are 16 wide and meet in the middle.
    const float scale = std::min({sliceScale, room.x, room.y});
    const std::optional<TextureRegion> region = sprite->Region(scale * PixelsPerUnit());
    if (!region) return;

    // Slices share their corners exactly, or rounding would open hairline gaps between them.
    const Vec2 quarter = sprite->Size() * (scale / 2);
    const Vec2 lines[] = {area.min, area.min + quarter, area.max - quarter, area.max};
    // Both inner lines read the sprite's centre, so the middle row and column stretch its centre
    // lines.
    constexpr float Shares[] = {0, 0.5f, 0.5f, 1};
    Vec3 points[4][4];
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 4; ++y) points[x][y] = GetTransform().ToWorld({lines[x].x, lines[y].y, 0});
    }
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            // Where the quarters meet, the slice between them has no width or height and is left
            // out.
            if (lines[x].x >= lines[x + 1].x || lines[y].y >= lines[y + 1].y) continue;
            quads.Add({points[x][y], points[x + 1][y], points[x + 1][y + 1], points[x][y + 1]},
                      region->Part({{Shares[x], Shares[y]}, {Shares[x + 1], Shares[y + 1]}}), paint);
        }
    }
}

}  // namespace Engine
