#include "Engine/Rendering/Font.h"

#include <cmath>

#include <SDL_ttf.h>

namespace Engine {

namespace {

/// Glyphs are drawn this large, and their distances measured at every third pixel.
constexpr int PixelsPerEm = 192;
constexpr int SampleStep = 3;
constexpr int Reach = static_cast<int>(Font::FieldReach * PixelsPerEm);

/// Which pixels of a drawn glyph are ink, with rows from the bottom up and room for the field around it.
class InkMask {
public:
    explicit InkMask(const SDL_Surface& surface) : surface(surface) {
        low = {surface.w, surface.h};
        for (int y = 0; y < surface.h; ++y) {
            for (int x = 0; x < surface.w; ++x) {
                if (!IsInk(x, y)) continue;
                low = glm::min(low, {x, y});
                high = glm::max(high, {x + 1, y + 1});
            }
        }
        low = glm::min(low, high) - Reach;
        high += Reach;
    }

    bool IsInk(int x, int y) const {
        if (x < 0 || y < 0 || x >= surface.w || y >= surface.h) return false;
        const auto* const row =
            static_cast<const Uint8*>(surface.pixels) + (surface.h - 1 - y) * surface.pitch;
        return reinterpret_cast<const Uint32*>(row)[x] >> 24 >= 128;
    }

    glm::ivec2 low;
    glm::ivec2 high;

private:
    const SDL_Surface& surface;
};

/// The square of the distance up or down from each pixel of a row to the nearest that is, or is not, ink.
std::vector<int> VerticalGaps(const InkMask& mask, int y, bool toInk) {
    std::vector<int> gaps;
    for (int x = mask.low.x; x < mask.high.x + SampleStep; ++x) {
        int gap = 0;
        while (gap <= Reach && mask.IsInk(x, y + gap) != toInk && mask.IsInk(x, y - gap) != toInk) ++gap;
        gaps.push_back(gap * gap);
    }
    return gaps;
}

float NearestInRow(const std::vector<int>& verticalGaps, int column) {
    int nearest = verticalGaps[column];
    const int last = std::min(column + Reach, static_cast<int>(verticalGaps.size()) - 1);
    for (int other = std::max(column - Reach, 0); other <= last; ++other) {
        nearest = std::min(nearest, verticalGaps[other] + (other - column) * (other - column));
    }
    return std::sqrt(static_cast<float>(nearest));
}

Bitmap DistanceField(const InkMask& mask) {
    Bitmap field((mask.high - mask.low + SampleStep - 1) / SampleStep);
    for (int row = 0; row < field.Size().y; ++row) {
        const int y = mask.low.y + row * SampleStep + SampleStep / 2;
        const std::vector<int> toInk = VerticalGaps(mask, y, true);
        const std::vector<int> toBlank = VerticalGaps(mask, y, false);
        for (int column = 0; column < field.Size().x; ++column) {
            const int x = column * SampleStep + SampleStep / 2;
            // The edge runs half a pixel before the centre of the nearest pixel across it.
            const float depth =
                toInk[x] == 0 ? NearestInRow(toBlank, x) - 0.5f : 0.5f - NearestInRow(toInk, x);
            field.At(column, row) = Pixel(std::lround(255 * Clamp01(0.5f + depth / (2 * Reach))));
        }
    }
    return field;
}

float ToEms(int pixels) {
    return static_cast<float>(pixels) / PixelsPerEm;
}

}  // namespace

struct Font::Face {
    ~Face() { TTF_CloseFont(font); }

    std::string bytes;  // The library goes on reading from them.
    TTF_Font* font = nullptr;
};

Font::Font() = default;
Font::~Font() = default;

float Font::Advance(char32_t letter) const {
    return IsUsable() ? GlyphOf(letter).advance : 0;
}

float Font::Kerning(char32_t previous, char32_t letter) const {
    return IsUsable() ? ToEms(TTF_GetFontKerningSizeGlyphs32(face->font, previous, letter)) : 0;
}

Font::GlyphPicture Font::Picture(char32_t letter) const {
    if (!IsUsable()) return {};
    Glyph& glyph = GlyphOf(letter);
    if (glyph.hasInk && !glyph.entry) Draw(letter, glyph);
    return {glyph.entry.Region(), glyph.area};
}

std::string Font::Decode(std::string bytes) {
    if (!TTF_WasInit() && TTF_Init() != 0) return TTF_GetError();

    face = std::make_unique<Face>();
    face->bytes = std::move(bytes);
    SDL_RWops* const stream = SDL_RWFromConstMem(face->bytes.data(), static_cast<int>(face->bytes.size()));
    face->font = stream ? TTF_OpenFontRW(stream, /*freesrc=*/1, PixelsPerEm) : nullptr;
    if (!face->font) return "this is no TrueType font";

    TTF_SetFontHinting(face->font, TTF_HINTING_NONE);
    int top = 0;
    TTF_GlyphMetrics32(face->font, 'H', nullptr, nullptr, nullptr, &top, nullptr);
    capitalHeight = ToEms(top);
    return {};
}

Font::Glyph& Font::GlyphOf(char32_t letter) const {
    const auto [entry, isNew] = glyphs.try_emplace(letter);
    if (isNew) {
        int left = 0, right = 0, advance = 0;
        TTF_GlyphMetrics32(face->font, letter, &left, &right, nullptr, nullptr, &advance);
        entry->second.advance = ToEms(advance);
        entry->second.hasInk = right > left && letter != ' ';
    }
    return entry->second;
}

void Font::Draw(char32_t letter, Glyph& glyph) const {
    SDL_Surface* const surface = TTF_RenderGlyph32_Blended(face->font, letter, {255, 255, 255, 255});
    glyph.hasInk = surface != nullptr;
    if (!surface) return;

    // The surface is one line of text, widened where the glyph reaches left of the pen or above the line.
    int left = 0, top = 0;
    TTF_GlyphMetrics32(face->font, letter, &left, nullptr, nullptr, &top, nullptr);
    const glm::ivec2 pen(std::max(-left, 0), surface->h - std::max(TTF_FontAscent(face->font), top));

    const InkMask mask(*surface);
    const Bitmap field = DistanceField(mask);
    glyph.entry = Atlas::Shared().Add(field, Atlas::Kind::Glyph);
    glyph.area.min = Vec2(mask.low - pen) / static_cast<float>(PixelsPerEm);
    glyph.area.max = glyph.area.min + Vec2(field.Size() * SampleStep) / static_cast<float>(PixelsPerEm);
    SDL_FreeSurface(surface);
}

}  // namespace Engine
