/*
 * Turns a camera into the lists that one frame draws. Gather copies the camera's values, derives
 * the bounding planes, empties the lists of the last frame and then lets the sky and the
 * registered Drawables fill them. AddMesh, open to those Drawables, tests a mesh against the
 * planes through CanSee and files it under its batch, so planes and lists must be ready before the
 * first Draw call.
 */
#include "Engine/Rendering/WorldView.h"

#include <algorithm>

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Drawable.h"
#include "Engine/Rendering/Sky.h"

namespace Engine {

void WorldView::Gather(const Camera& camera, const Texture& picture) {
    target = &picture;
    worldToClip = camera.WorldToClip();
    eye = camera.Position();
    right = camera.GetTransform().Right();
    up = camera.GetTransform().Up();
    background = camera.Background();
    lighting = camera.GetLighting();

    const Mat4 rows = glm::transpose(worldToClip);
    // A visible point is taken to have x, y and z between -w and w in clip space, so sides 0 and 1
    // are the rows w + x and w - x. Dividing by the normal's length makes the dot product in
    // CanSee a distance in world units.
    for (int side = 0; side < 6; ++side) {
        const Vec4 plane = side % 2 == 0 ? rows[3] + rows[side / 2] : rows[3] - rows[side / 2];
        boundingPlanes[side] = plane / glm::length(Vec3(plane));
    }

    for (QuadList* quads : {&sky, &groundQuads, &effectQuads}) quads->Clear();
    // The batches themselves stay, even when empty, because batchIndex holds their positions in
    // meshes.
    for (MeshBatch& batch : meshes) {
        batch.plain.clear();
        batch.mirrored.clear();
    }
    if (camera.ShowsSky() && Sky::Current())
        Sky::Current()->Draw(sky, camera.PictureSize().x / camera.PictureSize().y);
    for (const Drawable* drawable : Roster<Drawable>::Members()) drawable->Draw(*this);
}

void WorldView::AddMesh(const Mesh& mesh, const Mat4& matrix, Color tint, Color emission, float blend) {
    const auto squared = [&](int axis) { return glm::dot(matrix[axis], matrix[axis]); };
    // The longest axis of the matrix serves as the scale: axes of length 1, 2 and 3 turn a radius
    // of 0.5 into 1.5.
    const float radius = mesh.radius * std::sqrt(std::max({squared(0), squared(1), squared(2)}));
    if (radius == 0 || !CanSee(matrix[3], radius)) return;

    // The size before the append is the index that a new batch will get.
    const auto [entry, isNew] = batchIndex.try_emplace(&mesh, meshes.size());
    MeshBatch& batch = isNew ? meshes.emplace_back(MeshBatch{&mesh}) : meshes[entry->second];
    const Mat4 rows = glm::transpose(matrix);
    (glm::determinant(glm::mat3(matrix)) < 0 ? batch.mirrored : batch.plain)
        .push_back({{rows[0], rows[1], rows[2]},
                    {tint.r, tint.g, tint.b, blend},
                    {emission.r, emission.g, emission.b}});
}

bool WorldView::CanSee(Vec3 center, float radius) const {
    // A sphere is left out when it lies wholly behind one plane: with radius 2, a centre 1.5
    // behind still counts as seen.
    return std::ranges::all_of(boundingPlanes,
                               [&](const Vec4& plane) { return glm::dot(plane, Vec4(center, 1)) > -radius; });
}

float WorldView::ClearnessAt(Vec3 point) const {
    // Clip-space w serves as the depth. Halfway through hazeRange, a haze opacity of 0.5 gives
    // 0.75.
    const float depth = (worldToClip * Vec4(point, 1)).w;
    return 1 - lighting.hazeColor.a * InverseLerp(lighting.hazeRange.x, lighting.hazeRange.y, depth);
}

}  // namespace Engine
