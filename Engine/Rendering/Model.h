#pragma once

#include <optional>
#include <vector>

#include "Engine/Rendering/Bitmap.h"
#include "Engine/Rendering/Shape.h"
#include "Engine/Resources/Asset.h"

namespace Engine {

/// Flat-shaded triangles, three vertices each.
struct Mesh {
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Vec3 blendedPosition;
        Vec3 blendedNormal;
        Pixel colorAndGlow;
    };

    std::vector<Vertex> vertices;
    float radius = 0;  // Of a sphere about the origin that holds it.
};

/// One rigid part, assembled in data from simple shapes and merged into one mesh.
class Model final : public Asset {
public:
    void Describe(Fields& fields) override { fields("shapes", shapes); }

    std::vector<Facet> Facets() const;

    /// Built on first use.
    const Mesh& GetMesh() const;

private:
    Shapes shapes;
    mutable std::optional<Mesh> mesh;
    mutable bool isBeingBuilt = false;
};

}  // namespace Engine
