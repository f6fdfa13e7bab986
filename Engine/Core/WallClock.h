#pragma once

#include <chrono>

namespace Engine {

/// The date and time of day, as the host last gave it. Nothing else asks the system for the time, so tests
/// and tools can set any date.
class WallClock {
public:
    using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

    /// What a clock in the player's room shows.
    static LocalTime Now() { return now; }

    /// How far local time is ahead of UTC.
    static std::chrono::seconds UtcOffset() { return utcOffset; }

    static void Set(LocalTime time, std::chrono::seconds offset = {});
    static void SetFromSystem();

private:
    static inline LocalTime now;
    static inline std::chrono::seconds utcOffset{};
};

}  // namespace Engine
