/*
 * Decodes a picture once to check it and learn its size, then rasterises it on demand into the
 * shared atlas. Region picks a power-of-two level, and copies are kept by atlas kind and level for
 * later calls.
 */
#include "Engine/Rendering/Sprite.h"

#include <cmath>

#include "Engine/Resources/Color.h"

namespace Engine {

namespace {

constexpr int CoarsestLevel = -3;
constexpr int FinestVectorLevel = 2;

/// A picture may be stretched by this share of a doubling before the next finer level is worth its room.
constexpr float ToleratedStretch = 0.2f;

}  // namespace

std::optional<TextureRegion> Sprite::Region(float pixelsPerUnit, Atlas::Kind kind) const {
    if (!IsUsable() || !(pixelsPerUnit > 0)) return std::nullopt;

    const float largest =
        std::floor(std::log2(Atlas::LargestPicture / static_cast<float>(std::max(size.x, size.y))));
    // At 2.2 pixels per unit, log2 is about 1.14, less 0.2 is 0.94, so level 1 will do; at 2.4 it
    // takes level 2.
    const float wanted =
        std::max<float>(std::ceil(std::log2(pixelsPerUnit) - ToleratedStretch), CoarsestLevel);
    // Pictures that are not vectors stop at level 0, as enlarging them would add no detail.
    const int level =
        static_cast<int>(std::min<float>({wanted, largest, IsVector() ? FinestVectorLevel : 0.0f}));

    Atlas::Entry& entry = levels[{kind, level}];
    if (!entry) entry = Atlas::Shared().Add(Rasterise(level), kind);
    return entry.Region();
}

std::string Sprite::Decode(std::string bytes) {
    source = std::move(bytes);
    if (IsVector()) {
        const std::optional<Color> color = Variant().empty() ? Color() : Color::Parse(Variant());
        if (!color) return "what follows the @ is no colour";
        constexpr std::string_view Placeholder = "currentColor";
        for (std::size_t at; (at = source.find(Placeholder)) != source.npos;) {
            // Only the first seven characters of the spelled colour are put in.
            source.replace(at, Placeholder.size(), color->Spell().substr(0, 7));
        }
    }
    const std::optional<Bitmap> bitmap = Bitmap::Decode(source);
    if (!bitmap) return "this is no PNG picture, and no SVG picture with a width and a height";
    size = bitmap->Size();
    return {};
}

bool Sprite::IsVector() const {
    return !source.starts_with("\x89PNG");
}

Bitmap Sprite::Rasterise(int level) const {
    if (IsVector()) {
        // Rounded up so that no side reaches 0: 10 by 5 at level -2 becomes 3 by 2.
        const glm::ivec2 pixels = glm::ceil(Vec2(size) * std::exp2(static_cast<float>(level)));
        return Bitmap::Decode(source, pixels).value_or(Bitmap({1, 1}));
    }
    Bitmap bitmap = Bitmap::Decode(source).value_or(Bitmap({1, 1}));
    // Level -2 halves twice, down to a quarter.
    for (; level < 0; ++level) bitmap = bitmap.Halved();
    return bitmap;
}

}  // namespace Engine
