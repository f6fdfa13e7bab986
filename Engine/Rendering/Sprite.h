#pragma once

#include <map>
#include <optional>

#include "Engine/Rendering/Atlas.h"
#include "Engine/Resources/MediaFile.h"

namespace Engine {

/// An SVG or PNG picture. One SVG can serve in many colours: "Sprites/UI/Slab.svg@gold" is that file with
/// gold in place of its "currentColor".
class Sprite final : public MediaFile {
public:
    /// Its own size, which counts as canvas units; zero when it is broken.
    Vec2 Size() const { return IsUsable() ? Vec2(size) : Vec2(); }

    /// The picture, sharp when drawn at that many pixels to each of its own units; none when it is broken.
    /// Effects in the world ask for their own copy, which keeps to the atlas's effect pages.
    std::optional<TextureRegion> Region(float pixelsPerUnit = 1,
                                        Atlas::Kind kind = Atlas::Kind::Picture) const;

private:
    std::string Decode(std::string bytes) override;
    bool IsVector() const;

    /// At 2 to the power of `level` times its own size.
    Bitmap Rasterise(int level) const;

    std::string source;
    glm::ivec2 size;
    mutable std::map<std::pair<Atlas::Kind, int>, Atlas::Entry> levels;
};

}  // namespace Engine
