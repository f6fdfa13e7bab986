#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

namespace Engine {

/// A picture on the graphics device. This is only its description: the Renderer makes the real thing when it
/// is first drawn and frees that once this is gone, so scripts use textures the same with no device at all.
class Texture final : public Tracked {
public:
    explicit Texture(glm::ivec2 size) : size(glm::max(size, 1)) {}

    glm::ivec2 Size() const { return size; }

private:
    glm::ivec2 size;
};

/// A part of a texture, in shares of its size.
struct TextureRegion {
    const Texture* texture = nullptr;
    Area area{{0, 0}, {1, 1}};

    /// The part of this part.
    TextureRegion Part(const Area& shares) const {
        return {texture, {area.At(shares.min), area.At(shares.max)}};
    }
};

}  // namespace Engine
