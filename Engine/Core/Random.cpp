/*
 * Turns a seeded 64-bit counter into ints, floats and points. Each draw moves the shared state on,
 * so the number and order of draws decide what later ones give.
 */
#include "Engine/Core/Random.h"

namespace Engine {

int RandomGenerator::Range(int from, int to) {
    if (to <= from) return from;
    // Widened first, since the full int range overflows an int. From 2 to 5 the width is 3, and a
    // draw of 2^31 gives 3 * 2^31 >> 32 = 1, hence 3.
    const auto width = static_cast<std::uint64_t>(std::int64_t{to} - from);
    return static_cast<int>(from + static_cast<std::int64_t>(width * NextBits() >> 32));
}

float RandomGenerator::Range(float from, float to) {
    return std::lerp(from, to, Value());
}

float RandomGenerator::Value() {
    constexpr float Largest24BitNumber = (1 << 24) - 1;
    return static_cast<float>(NextBits() >> 8) / Largest24BitNumber;
}

Vec2 RandomGenerator::InsideUnitCircle() {
    const float angle = Range(0.0f, glm::two_pi<float>());
    // Without the root, points would crowd the centre.
    return std::sqrt(Value()) * Vec2(std::cos(angle), std::sin(angle));
}

Vec3 RandomGenerator::InsideUnitSphere() {
    while (true) {
        // Points in the cube's corners are drawn again, so the count of draws varies.
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

// A counter with an odd step visits every 64-bit value; folding and multiplying hides the pattern, also
// between neighbouring seeds.
std::uint32_t RandomGenerator::NextBits() {
    constexpr std::uint64_t GoldenRatio = 0x9e3779b97f4a7c15;
    std::uint64_t bits = state += GoldenRatio;
    for (int round = 0; round < 3; ++round) bits = (bits ^ bits >> 31) * GoldenRatio;
    return static_cast<std::uint32_t>(bits >> 32);
}

}  // namespace Engine
