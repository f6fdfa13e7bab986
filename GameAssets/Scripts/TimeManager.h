#pragma once

#include "GameAssets/Scripts/Common/TimeFormat/TimeUtils.h"

namespace Kelvarn {

/// The clock of every timed feature: the device's local time plus an offset with which testers move it.
class TimeManager {
public:
    static void Initialize();

    /// The offsets are preferences of their own, outside the save.
    static int DaysOffset();
    static int HoursOffset();
    static int MinutesOffset();
    static void SetDaysOffset(int days);
    static void SetHoursOffset(int hours);
    static void SetMinutesOffset(int minutes);
    static void AddDays(int days);
    static void AddHours(int hours);
    static void AddMinutes(int minutes);

    static DateTime DateTimeNow();

    /// Since 0001-01-01 00:00. CurrentDate, the key of a day, is the time of its midnight.
    static std::int64_t CurrentTime() { return TimeUtils::ToTime(DateTimeNow()); }
    static std::int64_t CurrentDate() { return TimeUtils::ToTime(floor<std::chrono::days>(DateTimeNow())); }
    static std::int64_t CurrentMilliseconds();

    /// The seconds from a stored time until now; negative when the clock has been set back. No stored number,
    /// however wild, makes it overflow.
    static std::int64_t SecondsSince(std::int64_t time);

    static std::string GetStringFromRemainingTime(std::int64_t remainingTime);
    static std::string GetLocalizedStringFromRemainingTime(std::int64_t remainingTime);

private:
    static void SetOffset(const char* key, int value);

    static inline std::chrono::seconds TimeOffset{};
};

}  // namespace Kelvarn
