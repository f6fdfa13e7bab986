/*
 * Converts colours between text and four floats. Parse splits off the opacity behind a slash and
 * leaves the rest to ParseHexOrName, which looks a name up in the palette and passes hex digits to
 * ParseHex. DescribeValue ties Parse and Spell to the field visitors.
 */
#include "Engine/Resources/Color.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "Engine/Core/Fields.h"
#include "Engine/Core/Format.h"
#include "Engine/Resources/DataNode.h"
#include "Engine/Resources/Resources.h"

namespace Engine {

namespace {

std::optional<Color> ParseHex(std::string_view text) {
    const bool hasOpacity = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasOpacity)) return std::nullopt;

    std::uint32_t bits = 0;
    const char* const end = text.data() + text.size();
    // The conversion stops at the first character that is no hex digit, so "#12345g" does not
    // reach the end and is refused.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Six digits get full opacity as their lowest byte: ffc83d becomes ffc83dff.
    if (!hasOpacity) bits = bits << 8 | 0xff;

    const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::optional<Color> ParseHexOrName(std::string_view text) {
    if (text.starts_with('#')) return ParseHex(text);
    const DataFile* const palette = Resources::Parse("Configs/Palette");
    const DataNode* const entry = palette ? palette->root.Find(text) : nullptr;
    // A palette entry must hold hex digits itself; it cannot name another entry.
    return entry ? ParseHex(entry->text) : std::nullopt;
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    const std::size_t slash = text.find('/');
    const std::optional<Color> color = ParseHexOrName(text.substr(0, slash));
    if (!color || slash == text.npos) return color;

    const std::optional<float> percent = ParseNumber<float>(text.substr(slash + 1));
    // The percentage multiplies the opacity that is already there: "#ffffff80/50" ends near 0.25.
    return percent ? std::optional(color->Faded(*percent / 100)) : std::nullopt;
}

std::string Color::Spell() const {
    // Clamping keeps a channel to two digits: 1.5 is written as ff, and 0.5 rounds from 127.5 to
    // 80.
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b), byte(a));
}

void DescribeValue(Fields& fields, Color& color) {
    fields.Symbol(
        [&] { return color.Spell(); },
        [&](const std::string& text) {
            const std::optional<Color> parsed = Color::Parse(text);
            if (!parsed)
                fields.Reject("expected a colour such as \"#ffc83d\" or a name from Configs/Palette");
            // Text that cannot be parsed leaves the colour as it was.
            color = parsed.value_or(color);
        });
}

}  // namespace Engine
