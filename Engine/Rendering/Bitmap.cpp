/*
 * Converts between image files and bitmaps, and makes halved and framed copies. Bitmaps count rows
 * from the bottom and hold colours multiplied by alpha, so decoding flips the rows and multiplies
 * each pixel.
 */
#include "Engine/Rendering/Bitmap.h"

#include <memory>

#include <SDL_image.h>

namespace Engine {

namespace {

using Surface =
    std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

/// SDL counts rows from the top.
Uint8* PixelOf(const Surface& surface, int x, int y) {
    // Steps by pitch rather than by width, since SDL may pad its rows.
    return static_cast<Uint8*>(surface->pixels) + (surface->h - 1 - y) * surface->pitch + x * 4;
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes, std::optional<glm::ivec2> svgSize) {
    SDL_RWops* const stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return std::nullopt;
    const Surface decoded(svgSize ? IMG_LoadSizedSVG_RW(stream, svgSize->x, svgSize->y)
                                  : IMG_Load_RW(stream, 0));
    // Neither loader closes the stream, so it is closed here whether or not decoding worked.
    SDL_RWclose(stream);
    if (!decoded || decoded->w == 0 || decoded->h == 0) return std::nullopt;

    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::nullopt;
    Bitmap bitmap({rgba->w, rgba->h});
    for (int y = 0; y < rgba->h; ++y) {
        for (int x = 0; x < rgba->w; ++x) {
            const Uint8* const from = PixelOf(rgba, x, y);
            // Adding 127 rounds to the nearest value: red 200 at alpha 128 gives 25727 / 255 =
            // 100. Alpha itself is multiplied by 255 and so comes out unchanged.
            bitmap.At(x, y) = (glm::ivec4(from[0], from[1], from[2], 255) * int{from[3]} + 127) / 255;
        }
    }
    return bitmap;
}

std::string Bitmap::SavePng(const std::filesystem::path& file) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return SDL_GetError();
    for (int y = 0; y < size.y; ++y) std::copy_n(&At(0, y).r, size.x * 4, PixelOf(surface, 0, y));
    // An empty string means success; otherwise it is SDL's message.
    return IMG_SavePNG(surface.get(), file.c_str()) == 0 ? "" : SDL_GetError();
}

Bitmap Bitmap::Halved() const {
    const auto sample = [&](int x, int y) {
        // Repeats the last column and row for odd sizes: a width of 5 gives 3, and the third pixel
        // averages column 4 with itself.
        return glm::ivec4(At(std::min(x, size.x - 1), std::min(y, size.y - 1)));
    };
    Bitmap half((size + 1) / 2);
    for (int y = 0; y < size.y; y += 2) {
        for (int x = 0; x < size.x; x += 2) {
            half.At(x / 2, y / 2) =
                (sample(x, y) + sample(x + 1, y) + sample(x, y + 1) + sample(x + 1, y + 1)) / 4;
        }
    }
    return half;
}

Bitmap Bitmap::Framed() const {
    Bitmap framed(size + 2);
    // Row y lands at y + 1, starting at column 1, which leaves one pixel untouched on every side.
    for (int y = 0; y < size.y; ++y) std::copy_n(&At(0, y), size.x, &framed.At(1, y + 1));
    return framed;
}

}  // namespace Engine
