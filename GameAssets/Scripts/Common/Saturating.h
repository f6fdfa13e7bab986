#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Kelvarn {

/// The nearest int. Counters that a long game or an edited save can push far stop at the ends and never wrap.
constexpr int Saturated(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr void AddSaturating(int& counter, std::int64_t amount) {
    counter = Saturated(counter + amount);
}

}  // namespace Kelvarn
