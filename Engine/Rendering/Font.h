#pragma once

#include <memory>
#include <unordered_map>

#include "Engine/Rendering/Atlas.h"
#include "Engine/Resources/MediaFile.h"

namespace Engine {

/// A TrueType font. Each glyph is drawn once, as a field of distances to its edge, which gives it sharp at
/// any size and with an outline of any width. All lengths are in ems: shares of the text's size.
class Font final : public MediaFile {
public:
    /// How far from the edge the field reaches, and so the widest outline. It stores 0 that far outside, 0.5
    /// on the edge and 1 that far inside.
    static constexpr float FieldReach = 0.1875f;

    struct GlyphPicture {
        TextureRegion region;
        Area area;  // From the pen on the baseline.
    };

    Font();
    ~Font() override;

    using MediaFile::IsUsable;

    /// How far the pen moves for a glyph, and how much further before it when it follows another.
    float Advance(char32_t letter) const;
    float Kerning(char32_t previous, char32_t letter) const;
    float CapitalHeight() const { return capitalHeight; }

    /// The texture is null for a glyph without ink.
    GlyphPicture Picture(char32_t letter) const;

private:
    struct Face;

    struct Glyph {
        float advance = 0;
        bool hasInk = false;
        Atlas::Entry entry;
        Area area;
    };

    std::string Decode(std::string bytes) override;
    Glyph& GlyphOf(char32_t letter) const;
    void Draw(char32_t letter, Glyph& glyph) const;

    std::unique_ptr<Face> face;
    float capitalHeight = 0;
    mutable std::unordered_map<char32_t, Glyph> glyphs;
};

}  // namespace Engine
