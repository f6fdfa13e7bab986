#pragma once

#include <map>
#include <optional>

#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/GlObject.h"

namespace Engine {

struct DrawStatistics {
    int drawCalls = 0;
    int triangles = 0;
};

/// Submits draw lists to OpenGL ES 3.0. Its context must be current for as long as it lives.
class Renderer {
public:
    /// Throws std::runtime_error when the driver refuses a shader.
    Renderer();

    /// Draws into the window's back buffer.
    DrawStatistics Draw(const DrawList& list);

    /// What has just been drawn.
    Bitmap ReadWindow() const;

private:
    using Kind = GlObject::Kind;

    /// What a camera draws into, smoothly where the driver can, before that is resolved into a texture.
    struct Stage {
        GlObject framebuffer{Kind::Framebuffer};
        GlObject color{Kind::Renderbuffer};
        GlObject depth{Kind::Renderbuffer};
        GlObject resolveFramebuffer{Kind::Framebuffer};
    };

    struct DeviceTexture {
        Ref<const Texture> description;
        GlObject texture{Kind::Texture};
        std::optional<Stage> stage = {};
    };

    struct DeviceMesh {
        GlObject layout{Kind::VertexArray};
        GlObject vertices{Kind::Buffer};
    };

    DeviceTexture& Bind(const Texture& texture);
    void Bind(const Mesh& mesh);
    const Stage& StageFor(const Texture& texture);
    void UploadAtlas();
    void DrawView(const WorldView& view);
    void DrawMeshes(const WorldView& view);
    void DrawInstances(const Mesh& mesh, const std::vector<WorldView::Instance>& instances);
    void DrawQuads(const QuadList& quads, const Mat4& toClip);
    void ReserveQuadIndices(std::size_t quadCount);

    GlObject meshProgram;
    GlObject quadProgram;
    GlObject instanceBuffer{Kind::Buffer};
    GlObject quadLayout{Kind::VertexArray};
    GlObject quadVertices{Kind::Buffer};
    GlObject quadIndices{Kind::Buffer};
    std::size_t indexedQuads = 0;
    int samples = 0;

    std::map<const Texture*, DeviceTexture> textures;
    std::map<const Mesh*, DeviceMesh> meshes;
    DrawStatistics statistics;
};

}  // namespace Engine
