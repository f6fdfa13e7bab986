#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "Engine/Rendering/Bitmap.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Resources/Color.h"

namespace Engine {

/// A colour as it is blended. Covering and adding light are the same operation on it, so smoke and fire can
/// share a draw call.
struct Paint {
    /// At a glow of 0 it covers what is behind it; at 1 it only adds light.
    Paint(Color color, float glow = 0);

    Pixel premultiplied;
};

/// Textured four-cornered shapes in the order of drawing: all that is not a model. Those that follow each
/// other with one texture and one clip are one draw call.
class QuadList {
public:
    /// Lower left, lower right, upper right, upper left.
    using Corners = std::array<Vec3, 4>;

    /// For a texture that is a field of distances: the value at which the ink begins, and the change of
    /// opacity for each unit of value. A sharpness of 0 draws the texture as a picture.
    struct Edge {
        float threshold;
        float sharpness;
    };

    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Pixel color;
        Edge edge;
    };

    struct Batch {
        const Texture* texture;
        std::optional<Area> clip;
        std::size_t quadCount;
    };

    void Clear();

    /// Limits what is added from now on, in pixels of the window.
    void SetClip(std::optional<Area> value) { clip = value; }

    void Add(const Corners& corners, const TextureRegion& region, Paint paint, Edge edge = {}) {
        Add(corners, region, paint, paint, edge);
    }

    /// With a gradient from the lower to the upper corners.
    void Add(const Corners& corners, const TextureRegion& region, Paint lower, Paint upper, Edge edge = {});

    /// A rectangle in the xy plane of a space.
    static Corners CornersOf(const Area& area, const Mat4& space = Mat4(1));

    /// A rectangle given by its centre and the ways from there to its right and upper side.
    static Corners CornersAround(Vec3 center, Vec3 toRight, Vec3 toTop);

    /// Slides a rectangle that faces the eye toward it by its own size. It looks the same from there, but no
    /// longer cuts into the ground or the thing that it glows on.
    static Corners PulledToward(Vec3 eye, Corners corners);

    std::span<const Vertex> Vertices() const { return vertices; }
    std::span<const Batch> Batches() const { return batches; }

private:
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    std::optional<Area> clip;
};

}  // namespace Engine
