#pragma once

namespace Engine {

class Fields;

/// Red, green, blue and opacity in 0..1. Designer data writes it as "#rrggbb" or "#rrggbbaa".
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    bool operator==(const Color&) const = default;
    Color operator+(const Color& other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

void DescribeValue(Fields& fields, Color& color);

}  // namespace Engine
