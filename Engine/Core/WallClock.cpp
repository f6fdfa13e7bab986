/*
 * Keeps a local time and its offset from UTC, set by hand or read from the system.
 */
#include "Engine/Core/WallClock.h"

#include <ctime>

namespace Engine {

void WallClock::Set(LocalTime time, std::chrono::seconds offset) {
    now = time;
    utcOffset = offset;
}

void WallClock::SetFromSystem() {
    using namespace std::chrono;

    // One reading serves both the offset and the time, so the two agree even when the offset is
    // about to change.
    const system_clock::time_point utc = system_clock::now();
    const std::time_t utcSeconds = system_clock::to_time_t(utc);
    std::tm local{};
    localtime_r(&utcSeconds, &local);

    const seconds offset(local.tm_gmtoff);
    Set(LocalTime(floor<microseconds>(utc.time_since_epoch()) + offset), offset);
}

}  // namespace Engine
