/*
 * Collects quads in drawing order, four vertices each, and groups them into batches while texture
 * and clip stay the same. The clip given to SetClip holds for every later Add until it is replaced
 * or Clear drops it.
 */
#include "Engine/Rendering/QuadList.h"

namespace Engine {

Paint::Paint(Color color, float glow) {
    // Glow lowers the opacity but not the colour: (1, 0.5, 0) with an alpha of 0.5 and a glow of 1
    // is stored as (128, 64, 0, 0), which hides nothing behind it.
    const Vec4 blended = Vec4(color.r, color.g, color.b, 1 - glow) * Clamp01(color.a);
    premultiplied = glm::clamp(blended, 0.0f, 1.0f) * 255.0f + 0.5f;
}

void QuadList::Clear() {
    vertices.clear();
    batches.clear();
    clip.reset();
}

void QuadList::Add(const Corners& corners, const TextureRegion& region, Paint lower, Paint upper, Edge edge) {
    // Only the last batch may grow; joining an earlier one would change the order of drawing.
    if (batches.empty() || batches.back().texture != region.texture || batches.back().clip != clip) {
        batches.push_back({region.texture, clip, 0});
    }
    ++batches.back().quadCount;

    const Area& uv = region.area;
    vertices.push_back({corners[0], uv.min, lower.premultiplied, edge});
    vertices.push_back({corners[1], {uv.max.x, uv.min.y}, lower.premultiplied, edge});
    vertices.push_back({corners[2], uv.max, upper.premultiplied, edge});
    vertices.push_back({corners[3], {uv.min.x, uv.max.y}, upper.premultiplied, edge});
}

QuadList::Corners QuadList::CornersOf(const Area& area, const Mat4& space) {
    const Vec2 center = area.Center();
    const Vec2 half = area.Size() / 2.0f;
    return CornersAround(space[3] + space[0] * center.x + space[1] * center.y, space[0] * half.x,
                         space[1] * half.y);
}

QuadList::Corners QuadList::CornersAround(Vec3 center, Vec3 toRight, Vec3 toTop) {
    return {center - toRight - toTop, center + toRight - toTop, center + toRight + toTop,
            center - toRight + toTop};
}

QuadList::Corners QuadList::PulledToward(Vec3 eye, Corners corners) {
    const float pull = glm::distance(corners[0], corners[2]) / 2;
    // All corners move by the same share along their own lines to the eye, which keeps the
    // outline. Half a diagonal of 1 at a distance of 10 gives 0.1; the cap of 0.5 stops a near
    // quad halfway.
    const float share = std::min(pull / glm::distance(corners[0], eye), 0.5f);
    for (Vec3& corner : corners) corner = Lerp(corner, eye, share);
    return corners;
}

}  // namespace Engine
