#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"

namespace Engine {

using Pixel = glm::u8vec4;

/// A picture in memory: rows from the bottom up, colours multiplied by their opacity.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(glm::ivec2 size, Pixel fill = {})
        : size(size), pixels(std::size_t(size.x) * size.y, fill) {}

    /// Reads a PNG or SVG file's content; an SVG at its own size unless another is given.
    static std::optional<Bitmap> Decode(std::string_view bytes, std::optional<glm::ivec2> svgSize = {});

    /// Returns what went wrong, or nothing.
    [[nodiscard]] std::string SavePng(const std::filesystem::path& file) const;

    glm::ivec2 Size() const { return size; }
    Pixel& At(int x, int y) { return pixels[std::size_t(y) * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[std::size_t(y) * size.x + x]; }

    Bitmap Halved() const;

    /// With a clear border of one pixel.
    Bitmap Framed() const;

private:
    glm::ivec2 size;
    std::vector<Pixel> pixels;
};

}  // namespace Engine
