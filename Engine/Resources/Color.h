#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class Fields;

/// Red, green, blue and opacity in 0..1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    bool operator==(const Color&) const = default;
    Color operator+(const Color& other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }

    Color Tinted(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    Color Opaque() const { return {r, g, b, 1}; }
    Color Faded(float opacity) const { return {r, g, b, a * opacity}; }

    /// Reads "#rrggbb", "#rrggbbaa" or a name from Configs/Palette, each with an optional opacity in percent
    /// behind a slash: "ink/80".
    static std::optional<Color> Parse(std::string_view text);

    /// "#rrggbbaa"
    std::string Spell() const;
};

void DescribeValue(Fields& fields, Color& color);

}  // namespace Engine
