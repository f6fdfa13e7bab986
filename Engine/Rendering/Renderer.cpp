/*
 * Draws a DrawList with OpenGL ES 3. Draw first drops stale textures and uploads new atlas parts,
 * then renders each view into a multisampled stage that is resolved into the view's texture, and
 * last draws the overlay onto the window, where those textures serve as pictures. Device copies of
 * textures and meshes are made on first use and found again by address. GL state is shared by all
 * methods, so each one that switches on depth testing, culling or scissoring switches it off
 * again, and the order of binding matters throughout.
 */
#include "Engine/Rendering/Renderer.h"

#include <cstddef>

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Rendering/Atlas.h"
#include "Engine/Rendering/Display.h"
#include "Engine/Rendering/Shaders.h"

namespace Engine {

namespace {

constexpr int WantedSamples = 4;

const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

/// Says that a shader input comes from floats in each Record of the bound buffer.
template <class Record>
void Input(GLuint location, GLint floats, std::size_t offset, GLuint instancesPerRecord = 0) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Record), Offset(offset));
    // A divisor of 0 advances the input with each vertex, 1 with each instance.
    glVertexAttribDivisor(location, instancesPerRecord);
}

template <class Record>
void PixelInput(GLuint location, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // GL_TRUE scales the bytes, so the shader reads 255 as 1.0.
    glVertexAttribPointer(location, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Record), Offset(offset));
}

template <class Records>
void Fill(GLenum target, GLuint buffer, const Records& records, GLenum usage) {
    glBindBuffer(target, buffer);
    // Replaces the buffer's whole storage under the same name, so vertex layouts that refer to the
    // buffer stay valid.
    glBufferData(target, static_cast<GLsizeiptr>(std::span(records).size_bytes()), records.data(), usage);
}

void UseProgram(GLuint program, const Mat4& toClip) {
    glUseProgram(program);
    glUniformMatrix4fv(glGetUniformLocation(program, "toClip"), 1, GL_FALSE, glm::value_ptr(toClip));
}

void SetUniform(GLuint program, const char* name, Color color) {
    glUniform4f(glGetUniformLocation(program, name), color.r, color.g, color.b, color.a);
}

void Clear(Color color) {
    // Multiplied by the opacity, as the blend function and the bitmaps expect.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    // glClear respects the depth mask, and DrawView leaves it off; without this line the next view
    // would keep old depths.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

glm::ivec4 CornerAndSize(const Area& area) {
    // Rounds the edges rather than the size, so that neighbours meet without a gap: 10.4 to 20.6
    // becomes corner 10 and size 11, and an area from 20.6 starts at 21. A negative size would be
    // a GL error, hence the 0.
    return {glm::round(area.min), glm::max(glm::round(area.max) - glm::round(area.min), 0.0f)};
}

}  // namespace

Renderer::Renderer()
    : meshProgram(GlObject::LinkProgram(Shaders::MeshVertex, Shaders::MeshFragment)),
      quadProgram(GlObject::LinkProgram(Shaders::QuadVertex, Shaders::QuadFragment)) {
    glGetIntegerv(GL_MAX_SAMPLES, &samples);
    samples = std::min(samples, WantedSamples);
    // Fits premultiplied colours: the source is added as it is, and its alpha says how much of the
    // background goes. An alpha of 0 thus purely adds light.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    using Vertex = QuadList::Vertex;
    glBindVertexArray(quadLayout);
    glBindBuffer(GL_ARRAY_BUFFER, quadVertices);
    Input<Vertex>(0, 3, offsetof(Vertex, position));
    Input<Vertex>(1, 2, offsetof(Vertex, uv));
    PixelInput<Vertex>(2, offsetof(Vertex, color));
    Input<Vertex>(3, 2, offsetof(Vertex, edge));
}

DrawStatistics Renderer::Draw(const DrawList& list) {
    statistics = {};
    // The map is keyed by address, and a new texture can take an old one's place, as DrawList's
    // main picture does when it is rebuilt. Stale entries must go before Bind could match them.
    std::erase_if(textures, [](const auto& entry) { return !entry.second.description; });
    // Comes before the views, since their quads may show glyphs or pictures that were just added.
    UploadAtlas();
    for (const WorldView& view : list.views) DrawView(view);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Clear({0, 0, 0});
    const glm::ivec4 screen = CornerAndSize(Display::AreaInWindow());
    glViewport(screen.x, screen.y, screen.z, screen.w);
    // The matrix below maps 0 to -1 and the full size to 1, so x = 540 of 1080 units lands in the
    // middle at 0.
    const Vec2 units = Display::SizeInUnits();
    // The canvas is flat: a widget that is turned about an upright axis just grows narrow.
    DrawQuads(list.overlay, glm::scale(glm::translate(Mat4(1), {-1, -1, 0}), Vec3(2.0f / units, 0)));

    // An error can stem from any GL call since the last check, not just from the overlay.
    if (const GLenum error = glGetError()) Log::Error("The graphics driver reports error {0}", error);
    return statistics;
}

Bitmap Renderer::ReadWindow() const {
    Bitmap picture(Display::WindowSize());
    // Reads from the framebuffer that Draw leaves bound, the window's. GL delivers rows from the
    // bottom up, the order that Bitmap keeps.
    glReadPixels(0, 0, picture.Size().x, picture.Size().y, GL_RGBA, GL_UNSIGNED_BYTE, &picture.At(0, 0));
    return picture;
}

Renderer::DeviceTexture& Renderer::Bind(const Texture& texture) {
    const auto [entry, isNew] = textures.try_emplace(&texture);
    glBindTexture(GL_TEXTURE_2D, entry->second.texture);
    if (isNew) {
        entry->second.description = texture;
        // This storage is immutable: a texture of another size needs a new entry.
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, texture.Size().x, texture.Size().y);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    return entry->second;
}

void Renderer::Bind(const Mesh& mesh) {
    const auto [entry, isNew] = meshes.try_emplace(&mesh);
    glBindVertexArray(entry->second.layout);
    // The vertices are uploaded once, so a mesh must not change after its first draw.
    if (!isNew) return;

    using Vertex = Mesh::Vertex;
    Fill(GL_ARRAY_BUFFER, entry->second.vertices, mesh.vertices, GL_STATIC_DRAW);
    Input<Vertex>(0, 3, offsetof(Vertex, position));
    Input<Vertex>(1, 3, offsetof(Vertex, normal));
    Input<Vertex>(2, 3, offsetof(Vertex, blendedPosition));
    Input<Vertex>(3, 3, offsetof(Vertex, blendedNormal));
    PixelInput<Vertex>(4, offsetof(Vertex, colorAndGlow));

    using Instance = WorldView::Instance;
    // glVertexAttribPointer records the buffer bound at that moment, so this has to come between
    // the mesh's inputs and the instance's.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // A matrix takes three inputs of four floats: row 2 goes to location 7, 32 bytes after row 0.
    for (int row = 0; row < 3; ++row)
        Input<Instance>(5 + row, 4, offsetof(Instance, matrixRows) + row * sizeof(Vec4), 1);
    Input<Instance>(8, 4, offsetof(Instance, tintAndBlend), 1);
    Input<Instance>(9, 3, offsetof(Instance, emission), 1);
}

// Returns the framebuffers for drawing into a texture, made on first use. Drawing goes to
// multisampled renderbuffers, which shaders cannot sample; a second framebuffer wraps the texture
// itself and receives the resolved picture.
const Renderer::Stage& Renderer::StageFor(const Texture& texture) {
    DeviceTexture& device = Bind(texture);
    if (device.stage) return *device.stage;

    const Stage& stage = device.stage.emplace(Stage());
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // Colour and depth need the same number of samples, or the framebuffer is incomplete.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, texture.Size().x,
                                         texture.Size().y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    glBindFramebuffer(GL_FRAMEBUFFER, stage.framebuffer);
    attach(stage.color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(stage.depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    glBindFramebuffer(GL_FRAMEBUFFER, stage.resolveFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, device.texture, 0);
    return stage;
}

void Renderer::UploadAtlas() {
    for (const auto& [page, corner, bitmap] : Atlas::Shared().TakeUploads()) {
        Bind(*page);
        glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.Size().x, bitmap.Size().y, GL_RGBA,
                        GL_UNSIGNED_BYTE, &bitmap.At(0, 0));
    }
}

void Renderer::DrawView(const WorldView& view) {
    const Stage& stage = StageFor(*view.target);
    const glm::ivec2 size = view.target->Size();
    glBindFramebuffer(GL_FRAMEBUFFER, stage.framebuffer);
    glViewport(0, 0, size.x, size.y);
    Clear(view.background);
    // Without the depth test nothing is written to the depth buffer either, so the sky stays
    // behind everything drawn later.
    DrawQuads(view.sky, Mat4(1));

    glEnable(GL_DEPTH_TEST);
    DrawMeshes(view);
    // Quads are still hidden by models but write no depth, so overlapping transparent ones blend
    // instead of cutting each other off.
    glDepthMask(GL_FALSE);
    DrawQuads(view.groundQuads, view.worldToClip);
    DrawQuads(view.effectQuads, view.worldToClip);
    glDisable(GL_DEPTH_TEST);

    // Rebinds only the drawing side; the stage stays bound for reading, and the blit averages its
    // samples. Such a blit requires equal rectangles.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, stage.resolveFramebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Renderer::DrawMeshes(const WorldView& view) {
    const Lighting& lighting = view.lighting;
    UseProgram(meshProgram, view.worldToClip);
    glUniform3fv(glGetUniformLocation(meshProgram, "toSun"), 1,
                 glm::value_ptr(Normalized(-lighting.sunDirection)));
    glUniform2fv(glGetUniformLocation(meshProgram, "hazeRange"), 1, glm::value_ptr(lighting.hazeRange));
    SetUniform(meshProgram, "sunColor", lighting.sunColor);
    SetUniform(meshProgram, "ambientAbove", lighting.ambientAbove);
    SetUniform(meshProgram, "ambientBelow", lighting.ambientBelow);
    SetUniform(meshProgram, "hazeColor", lighting.hazeColor);

    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    for (const WorldView::MeshBatch& batch : view.meshes) {
        // A mirroring matrix reverses the winding of triangles, so mirrored instances need the
        // opposite front face or culling would remove their outsides.
        glFrontFace(GL_CW);
        DrawInstances(*batch.mesh, batch.plain);
        glFrontFace(GL_CCW);
        DrawInstances(*batch.mesh, batch.mirrored);
    }
    glDisable(GL_CULL_FACE);
}

void Renderer::DrawInstances(const Mesh& mesh, const std::vector<WorldView::Instance>& instances) {
    if (instances.empty()) return;
    Bind(mesh);
    Fill(GL_ARRAY_BUFFER, instanceBuffer, instances, GL_STREAM_DRAW);
    const auto vertexCount = static_cast<GLsizei>(mesh.vertices.size());
    const auto instanceCount = static_cast<GLsizei>(instances.size());
    glDrawArraysInstanced(GL_TRIANGLES, 0, vertexCount, instanceCount);
    ++statistics.drawCalls;
    // A mesh of 36 vertices drawn 10 times counts as 120 triangles in one call.
    statistics.triangles += vertexCount / 3 * instanceCount;
}

void Renderer::DrawQuads(const QuadList& quads, const Mat4& toClip) {
    if (quads.Batches().empty()) return;
    UseProgram(quadProgram, toClip);
    glEnable(GL_BLEND);
    // The index buffer's binding belongs to the vertex array, so the layout must be bound before
    // ReserveQuadIndices fills that buffer.
    glBindVertexArray(quadLayout);
    Fill(GL_ARRAY_BUFFER, quadVertices, quads.Vertices(), GL_STREAM_DRAW);
    ReserveQuadIndices(quads.Vertices().size() / 4);

    std::size_t firstIndex = 0;
    for (const QuadList::Batch& batch : quads.Batches()) {
        if (batch.clip) {
            const glm::ivec4 clip = CornerAndSize(*batch.clip);
            glScissor(clip.x, clip.y, clip.z, clip.w);
            glEnable(GL_SCISSOR_TEST);
        }
        Bind(*batch.texture);
        const auto indexCount = static_cast<GLsizei>(batch.quadCount * 6);
        // All batches share one index buffer: after a batch of 10 quads the next starts at index
        // 60, byte 240.
        glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, Offset(firstIndex * sizeof(GLuint)));
        // A scissor left on would also cut the next batch, clear and blit.
        glDisable(GL_SCISSOR_TEST);
        firstIndex += indexCount;
        ++statistics.drawCalls;
        statistics.triangles += indexCount / 3;
    }
}

void Renderer::ReserveQuadIndices(std::size_t quadCount) {
    if (quadCount <= indexedQuads) return;
    // Reserves double, so a slowly growing count seldom uploads again: 100 quads make room for
    // 200.
    indexedQuads = quadCount * 2;
    std::vector<GLuint> indices;
    for (GLuint first = 0; first < indexedQuads * 4; first += 4) {
        // Two triangles per quad that share the diagonal from lower left to upper right; the
        // second quad gets 4, 5, 6 and 4, 6, 7.
        for (const GLuint corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
    }
    Fill(GL_ELEMENT_ARRAY_BUFFER, quadIndices, indices, GL_STATIC_DRAW);
}

}  // namespace Engine
