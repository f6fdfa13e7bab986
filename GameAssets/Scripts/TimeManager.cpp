/*
 * Supplies the game's time as the wall clock plus an offset kept in the preferences as days, hours
 * and minutes. The setters write one part and then rebuild the combined offset, which DateTimeNow
 * adds on each call. Until Initialize has run, the stored parts have no effect. Results are held
 * within the calendar of TimeUtils, so extreme offsets or stored times still give usable numbers.
 */
#include "GameAssets/Scripts/TimeManager.h"

#include "Engine/Storage/Preferences.h"
#include "GameAssets/Scripts/Common/Saturating.h"

namespace Kelvarn {

using namespace Engine;

namespace {

constexpr const char* DaysKey = "TimeManager.DaysOffset";
constexpr const char* HoursKey = "TimeManager.HoursOffset";
constexpr const char* MinutesKey = "TimeManager.MinutesOffset";

}  // namespace

void TimeManager::Initialize() {
    using namespace std::chrono;
    // The parts are independent and may differ in sign: 3 days and -2 hours make 70 hours.
    TimeOffset = days(DaysOffset()) + hours(HoursOffset()) + minutes(MinutesOffset());
}

int TimeManager::DaysOffset() {
    return Preferences::GetInt(DaysKey);
}

int TimeManager::HoursOffset() {
    return Preferences::GetInt(HoursKey);
}

int TimeManager::MinutesOffset() {
    return Preferences::GetInt(MinutesKey);
}

void TimeManager::SetDaysOffset(int days) {
    SetOffset(DaysKey, days);
}

void TimeManager::SetHoursOffset(int hours) {
    SetOffset(HoursKey, hours);
}

void TimeManager::SetMinutesOffset(int minutes) {
    SetOffset(MinutesKey, minutes);
}

void TimeManager::AddDays(int days) {
    // The sum is made in 64 bits, where two ints cannot overflow, and then brought back to the
    // range of an int.
    SetDaysOffset(Saturated(std::int64_t{DaysOffset()} + days));
}

void TimeManager::AddHours(int hours) {
    SetHoursOffset(Saturated(std::int64_t{HoursOffset()} + hours));
}

void TimeManager::AddMinutes(int minutes) {
    SetMinutesOffset(Saturated(std::int64_t{MinutesOffset()} + minutes));
}

DateTime TimeManager::DateTimeNow() {
    const std::chrono::seconds calendar = TimeUtils::LastDay - TimeUtils::FirstDay;
    // The offset is limited to the length of the calendar before it is added, which keeps the sum
    // itself in bounds. The moved time can still fall outside the calendar, hence the second
    // clamp.
    const DateTime moved = WallClock::Now() + std::clamp(TimeOffset, -calendar, calendar);
    return std::clamp<DateTime>(moved, TimeUtils::FirstDay, TimeUtils::LastDay);
}

std::int64_t TimeManager::CurrentMilliseconds() {
    // Counted from the first day of the calendar, below which DateTimeNow does not go, so the
    // result is not negative.
    return floor<std::chrono::milliseconds>(DateTimeNow() - TimeUtils::FirstDay).count();
}

std::int64_t TimeManager::SecondsSince(std::int64_t time) {
    // The stored time is clamped before the subtraction: -5 counts as 0, and a huge number counts
    // as the last day, which gives a negative result.
    return CurrentTime() - std::clamp<std::int64_t>(time, 0, TimeUtils::ToTime(TimeUtils::LastDay));
}

std::string TimeManager::GetStringFromRemainingTime(std::int64_t remainingTime) {
    return TimeUtils::GetStringFromRemainingTime(remainingTime);
}

std::string TimeManager::GetLocalizedStringFromRemainingTime(std::int64_t remainingTime) {
    return TimeUtils::GetLocalizedStringFromRemainingTime(remainingTime);
}

void TimeManager::SetOffset(const char* key, int value) {
    Preferences::SetInt(key, value);
    // Rebuilds the offset from the preferences, so the new value takes effect at once.
    Initialize();
}

}  // namespace Kelvarn
