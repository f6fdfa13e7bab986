#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "Engine/Core/WallClock.h"

namespace Kelvarn {

using DateTime = Engine::WallClock::LocalTime;
using TimeSpan = DateTime::duration;

/// The device's clock without the debug offset, and the texts of timers. A time is whole seconds since
/// 0001-01-01 00:00 on the local clock.
class TimeUtils {
public:
    static constexpr const char* ShortDayString = "<size=75%>d</size>";
    static constexpr const char* ShortHourString = "<size=75%>h</size>";
    static constexpr const char* ShortMinuteString = "<size=75%>m</size>";
    static constexpr const char* ShortSecondString = "<size=75%>s</size>";

    static constexpr std::int64_t SecondsPerHour = 3600;
    static constexpr std::int64_t SecondsPerDay = 24 * SecondsPerHour;
    static constexpr std::chrono::local_days FirstDay{std::chrono::year(1) / 1 / 1};
    static constexpr std::chrono::local_days LastDay{std::chrono::year(9999) / 12 / 31};

    static std::int64_t CurrentTime() { return ToTime(Engine::WallClock::Now()); }
    static std::int64_t ToTime(DateTime dateTime) {
        return floor<std::chrono::seconds>(dateTime - FirstDay).count();
    }

    /// 2026-03-01T18:05:00.0000000+01:00, with the offset that the device has now.
    static std::string FormatDate(DateTime dateTime);

    /// Reads that, with or without fraction and offset, as a time on the device's clock.
    static std::optional<DateTime> ParseDate(const std::string& text);

    /// 02:05, or from an hour on 01:02:05. A negative time shows as zero, here and below.
    static std::string GetStringFromRemainingTime(std::int64_t remainingTime);

    /// The largest unit, and the next if that is not zero: 2d 5h, or 1h.
    static std::string GetLocalizedStringFromRemainingTime(std::int64_t remainingTime);
};

}  // namespace Kelvarn
