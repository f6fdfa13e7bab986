/*
 * Carries a colour through Fields as one hexadecimal text: parsing splits it into four channels,
 * and spelling writes them back with opacity included.
 */
#include "Engine/Core/Color.h"

#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "Engine/Core/Fields.h"

namespace Engine {

namespace {

std::optional<Color> ParseColor(std::string_view text) {
    const bool hasOpacity = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasOpacity)) return std::nullopt;

    std::uint32_t bits = 0;
    const char* const end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so falling short of the end means
    // a malformed text.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Appending full opacity gives both lengths one layout: ffc83d becomes ffc83dff.
    if (!hasOpacity) bits = bits << 8 | 0xff;

    const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string SpellColor(Color color) {
    // Clamping keeps a channel of 1.5 at ff, within its two digits.
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b),
                       byte(color.a));
}

}  // namespace

void DescribeValue(Fields& fields, Color& color) {
    fields.Symbol([&] { return SpellColor(color); },
                  [&](const std::string& text) {
                      const std::optional<Color> parsed = ParseColor(text);
                      if (!parsed) fields.Reject("expected a colour such as \"#ffc83d\"");
                      // After a rejection the colour keeps its former value.
                      color = parsed.value_or(color);
                  });
}

}  // namespace Engine
