/*
 * Turns a model's shapes into a mesh with one normal per triangle. GetMesh builds it once and
 * keeps it, so later changes to the shapes do not reach it, and the renderer can use its address
 * as a key.
 */
#include "Engine/Rendering/Model.h"

#include "Engine/Core/Log.h"

namespace Engine {

namespace {

Vec3 NormalOf(const std::array<Vec3, 3>& corners) {
    const Vec3 across = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    // A triangle without area has no direction, and normalising a zero vector would give NaN.
    return across == Vec3() ? Axis::Up : glm::normalize(across);
}

}  // namespace

std::vector<Facet> Model::Facets() const {
    // A nested call for the same model finds the flag set and returns no facets, which ends the
    // recursion.
    if (std::exchange(isBeingBuilt, true)) {
        Log::Error("{0}: the model contains itself", Path());
        return {};
    }
    std::vector<Facet> facets = FacetsOf(shapes);
    isBeingBuilt = false;
    return facets;
}

const Mesh& Model::GetMesh() const {
    if (mesh) return *mesh;

    mesh.emplace();
    for (const Facet& facet : Facets()) {
        const Vec4 look(facet.color.r, facet.color.g, facet.color.b, facet.glow);
        // Adding 0.5 turns the cut to whole bytes into rounding: 0.5 becomes 128.
        const Pixel colorAndGlow = glm::clamp(look, 0.0f, 1.0f) * 255.0f + 0.5f;
        for (int i = 0; i < 3; ++i) {
            mesh->vertices.push_back({facet.corners[i], NormalOf(facet.corners), facet.blendedCorners[i],
                                      NormalOf(facet.blendedCorners), colorAndGlow});
            mesh->radius =
                std::max({mesh->radius, glm::length(facet.corners[i]), glm::length(facet.blendedCorners[i])});
        }
    }
    return *mesh;
}

}  // namespace Engine
