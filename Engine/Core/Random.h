#pragma once

#include <cstdint>

#include "Engine/Core/Math.h"

namespace Engine {

/// A uniform generator whose draws depend on its seed alone, on every platform.
class RandomGenerator {
public:
    void Seed(std::uint64_t seed) { state = seed; }

    /// Includes `from` and excludes `to`; `from` when the range is empty.
    int Range(int from, int to);

    /// Includes both bounds.
    float Range(float from, float to);

    /// 0..1, both included.
    float Value();

    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    std::uint32_t NextBits();

    std::uint64_t state = 0;
};

/// The generator of the game's rules, seeded by the host. What is merely seen never draws from it, so
/// that a run takes the same course with drawing and without.
inline constinit RandomGenerator Random;

/// The generator of particles and lightning.
inline constinit RandomGenerator VisualRandom;

}  // namespace Engine
