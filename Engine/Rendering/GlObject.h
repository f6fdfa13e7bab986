#pragma once

#include <utility>

namespace Engine {

/// Owns one thing on the graphics device.
class GlObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

    explicit GlObject(Kind kind);
    GlObject(GlObject&& other) noexcept : kind(other.kind), name(std::exchange(other.name, 0)) {}
    ~GlObject();

    /// Throws std::runtime_error with the compiler's words.
    static GlObject LinkProgram(const char* vertexSource, const char* fragmentSource);

    operator unsigned() const { return name; }

private:
    Kind kind;
    unsigned name = 0;
};

}  // namespace Engine
