#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "Engine/Rendering/Lighting.h"
#include "Engine/Rendering/Model.h"
#include "Engine/Rendering/QuadList.h"

namespace Engine {

class Camera;

/// All that one camera sees in one frame, ready for the Renderer. It is filled anew each frame and keeps its
/// memory.
class WorldView {
public:
    struct Instance {
        std::array<Vec4, 3> matrixRows;
        Vec4 tintAndBlend;
        Vec3 emission;
    };

    /// The instances of one mesh. Those that a negative scale has turned inside out are drawn apart.
    struct MeshBatch {
        const Mesh* mesh;
        std::vector<Instance> plain = {};
        std::vector<Instance> mirrored = {};
    };

    void Gather(const Camera& camera, const Texture& picture);

    /// Leaves out what the camera cannot see.
    void AddMesh(const Mesh& mesh, const Mat4& matrix, Color tint, Color emission, float blend);
    bool CanSee(Vec3 center, float radius) const;

    /// The share of something at that point that the haze lets through.
    float ClearnessAt(Vec3 point) const;

    const Texture* target = nullptr;
    Mat4 worldToClip;
    Vec3 eye;
    Vec3 right;
    Vec3 up;
    Color background;
    Lighting lighting;

    // In the order of drawing.
    QuadList sky;
    std::vector<MeshBatch> meshes;
    QuadList groundQuads;  // Shadows and marks, under all effects.
    QuadList effectQuads;

private:
    std::array<Vec4, 6> boundingPlanes;
    std::unordered_map<const Mesh*, std::size_t> batchIndex;
};

}  // namespace Engine
