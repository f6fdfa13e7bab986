#pragma once

#include <array>
#include <deque>
#include <utility>
#include <vector>

#include "Engine/Rendering/Bitmap.h"
#include "Engine/Rendering/Texture.h"

namespace Engine {

/// Gathers sprites and glyphs on a few large textures as they are first drawn, so that a whole screen of them
/// takes few draw calls. Glyphs, and the sprites of effects in the world, have pages of their own: the
/// letters of a text and the particles of a battle, which are first drawn at different times, still share a
/// texture.
class Atlas {
public:
    enum class Kind { Picture, Glyph, Effect };

    static constexpr int PageSize = 2048;
    static constexpr int LargestPicture = 1024;

    /// Where a picture was put. It tests false once the atlas has started over.
    struct Entry {
        Ref<const Texture> page;
        Area area;

        explicit operator bool() const { return static_cast<bool>(page); }
        TextureRegion Region() const { return {page.Get(), area}; }
    };

    /// Pixels that the Renderer has yet to copy to a page.
    struct Upload {
        Ref<const Texture> page;
        glm::ivec2 corner;
        Bitmap bitmap;
    };

    static Atlas& Shared();

    Entry Add(const Bitmap& bitmap, Kind kind = Kind::Picture);

    /// Plain white, for shapes of one colour.
    TextureRegion Solid();

    /// Forgets everything if it has grown large, as it does when a window is resized again and again. What is
    /// still in use comes back as it is drawn. To be called between two pictures.
    void StartOverIfCrowded();

    std::vector<Upload> TakeUploads() { return std::exchange(uploads, {}); }

private:
    /// A row of pictures of about one height.
    struct Shelf {
        const Texture* page;
        glm::ivec2 free;  // The lower left corner of what is left of it.
        int height;
    };

    /// The shelves of one kind, the newest on top.
    using Shelves = std::vector<Shelf>;

    Shelf& ShelfFor(glm::ivec2 size, Shelves& shelves);

    std::deque<Texture> pages;
    std::array<Shelves, 3> shelvesOfKind;
    std::vector<Upload> uploads;
    Entry solid;
};

}  // namespace Engine
