/*
 * Draws one sprite as a quad around its object's position. Ground quads take their sides from the
 * object's own axes and so turn with it; camera quads use the view's axes and take only position
 * and scale from the object.
 */
#include "Engine/Effects/Billboard.h"

#include "Engine/Rendering/WorldView.h"

namespace Engine {

const ComponentRegistration<Billboard> registration;

void Billboard::Describe(Fields& fields) {
    fields("sprite", sprite);
    fields("size", size);
    fields("color", color);
    fields("glow", glow);
    fields("facing", facing);
}

void Billboard::Draw(WorldView& view) const {
    const Mat4& matrix = GetTransform().Matrix();
    const Vec2 half = size / 2.0f;
    const float scale = glm::length(matrix[0]);
    // The radius is half the diagonal: a size of 3 by 4 at a scale of 2 gives 2.5 * 2 = 5.
    if (!sprite || !view.CanSee(matrix[3], glm::length(half) * scale)) return;
    const std::optional<TextureRegion> region = sprite->Region(1, Atlas::Kind::Effect);
    if (!region) return;

    // What lies on the ground fades into the haze with it.
    if (facing == Facing::Ground) {
        view.groundQuads.Add(QuadList::CornersAround(matrix[3], matrix[0] * half.x, matrix[2] * half.y),
                             *region, {color.Faded(view.ClearnessAt(matrix[3])), glow});
    } else {
        view.effectQuads.Add(
            QuadList::CornersAround(matrix[3], view.right * (half.x * scale), view.up * (half.y * scale)),
            *region, {color, glow});
    }
}

}  // namespace Engine
