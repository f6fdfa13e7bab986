/*
 * Packs framed bitmaps on shelves, which are rows of equal height on large pages, and queues their
 * pixels for upload. Each kind fills its own shelves and pages.
 */
#include "Engine/Rendering/Atlas.h"

#include "Engine/Core/Immortal.h"

namespace Engine {

namespace {

constexpr std::size_t MostPages = 6;
constexpr int ShelfHeightStep = 16;

}  // namespace

Atlas& Atlas::Shared() {
    return Immortal<Atlas>();
}

Atlas::Entry Atlas::Add(const Bitmap& bitmap, Kind kind) {
    // The clear frame keeps filtering from reaching into a neighbour.
    Bitmap framed = bitmap.Framed();
    Shelf& shelf = ShelfFor(framed.Size(), shelvesOfKind[static_cast<std::size_t>(kind)]);
    const glm::ivec2 corner = shelf.free;
    shelf.free.x += framed.Size().x;
    uploads.push_back({shelf.page, corner, std::move(framed)});

    const auto share = [](glm::ivec2 pixels) { return Vec2(pixels) / static_cast<float>(PageSize); };
    // The area leaves out the frame: 30 pixels placed at corner 0 span 1/2048 to 31/2048.
    return {shelf.page, {share(corner + 1), share(corner + 1 + bitmap.Size())}};
}

TextureRegion Atlas::Solid() {
    if (!solid) solid = Add(Bitmap({4, 4}, Pixel(255)));
    // A region shrunk to the centre point samples white only, well away from the clear frame.
    return solid.Region().Part({Vec2(0.5f), Vec2(0.5f)});
}

void Atlas::StartOverIfCrowded() {
    if (pages.size() <= MostPages) return;
    pages.clear();
    // Shelves point into the pages, so they must go together with them.
    for (Shelves& shelves : shelvesOfKind) shelves.clear();
    uploads.clear();
}

Atlas::Shelf& Atlas::ShelfFor(glm::ivec2 size, Shelves& shelves) {
    // Rounds up to a multiple of 16, so that similar sizes share shelves: 32 stays 32, and 33
    // becomes 48.
    const int height = (size.y + ShelfHeightStep - 1) / ShelfHeightStep * ShelfHeightStep;
    for (Shelf& shelf : shelves) {
        if (shelf.height == height && shelf.free.x + size.x <= PageSize) return shelf;
    }
    // A new shelf goes on top of the newest of this kind, or starts a page.
    const Texture* page = shelves.empty() ? nullptr : shelves.back().page;
    // Without a shelf, starting at the top edge makes the check below open a page.
    int bottom = shelves.empty() ? PageSize : shelves.back().free.y + shelves.back().height;
    if (bottom + height > PageSize) {
        page = &pages.emplace_back(glm::ivec2(PageSize));
        bottom = 0;
    }
    return shelves.emplace_back(Shelf{page, {0, bottom}, height});
}

}  // namespace Engine
