/*
 * Turns clock times into text and back, and remaining seconds into timer texts. FormatDate and
 * ParseDate both use the offset that the device has now, so a text read back under the same offset
 * gives the same local time.
 */
#include "GameAssets/Scripts/Common/TimeFormat/TimeUtils.h"

#include <algorithm>
#include <regex>

#include "Engine/Core/Format.h"

namespace Kelvarn {

using Engine::Format;

std::string TimeUtils::FormatDate(DateTime dateTime) {
    using namespace std::chrono;
    const year_month_day date(floor<days>(dateTime));
    const hh_mm_ss time(dateTime - floor<days>(dateTime));
    // Splitting drops the sign: an offset of -05:30 gives 5 and 30, and the sign is written
    // separately.
    const hh_mm_ss offset(Engine::WallClock::UtcOffset());
    return Engine::Format("{0:D4}-{1:D2}-{2:D2}T{3:D2}:{4:D2}:{5:D2}.{6:D6}0{7}{8:D2}:{9:D2}",
                          int{date.year()}, unsigned{date.month()}, unsigned{date.day()},
                          time.hours().count(), time.minutes().count(), time.seconds().count(),
                          time.subseconds().count(), offset.is_negative() ? "-" : "+", offset.hours().count(),
                          offset.minutes().count());
}

std::optional<DateTime> TimeUtils::ParseDate(const std::string& text) {
    using namespace std::chrono;
    // These number the pattern's capture groups in order, so a group added there must be added
    // here too.
    enum { Year = 1, Month, Day, Hour, Minute, Second, Fraction, Zone, Sign, ZoneHour, ZoneMinute };
    static const std::regex Pattern(R"((\d{4})-(\d\d)-(\d\d)[T ]([01]\d|2[0-3]):([0-5]\d):([0-5]\d))"
                                    R"((?:\.(\d{1,9}))?(Z|([+-])(\d\d):(\d\d))?)");
    std::smatch parts;
    if (!std::regex_match(text, parts, Pattern)) return std::nullopt;

    const auto number = [&](int part) { return parts[part].matched ? std::stoi(parts[part]) : 0; };
    const year_month_day date = year(number(Year)) / number(Month) / number(Day);
    // The pattern lets through days such as 2026-02-30.
    if (!date.ok()) return std::nullopt;

    // Padded and cut to six digits: .5 becomes 500000 microseconds, seven digits lose the last,
    // and no fraction gives 0.
    const microseconds fraction(std::stoi((parts[Fraction].str() + "000000").substr(0, 6)));
    const DateTime written =
        local_days(date) + hours(number(Hour)) + minutes(number(Minute)) + seconds(number(Second)) + fraction;
    if (!parts[Zone].matched) return written;

    const minutes offset = hours(number(ZoneHour)) + minutes(number(ZoneMinute));
    // Goes through UTC: 18:05+01:00 is 17:05 there, and 19:05 on a device at +02:00. Z has no sign
    // or digits and counts as zero.
    return written - (parts[Sign] == "-" ? -offset : offset) + Engine::WallClock::UtcOffset();
}

std::string TimeUtils::GetStringFromRemainingTime(std::int64_t remainingTime) {
    const std::int64_t seconds = std::max<std::int64_t>(remainingTime, 0);
    const std::int64_t hours = seconds / SecondsPerHour;
    // Hours are not split into days: 90061 seconds show as 25:01:01.
    return (hours > 0 ? Format("{0:D2}:", hours) : "") +
           Format("{0:D2}:{1:D2}", seconds / 60 % 60, seconds % 60);
}

std::string TimeUtils::GetLocalizedStringFromRemainingTime(std::int64_t remainingTime) {
    const std::int64_t seconds = std::max<std::int64_t>(remainingTime, 0);
    // The closing 0 gives the seconds a next amount to look at, so no mark beyond the last is
    // read.
    const std::int64_t amounts[] = {seconds / SecondsPerDay, seconds / SecondsPerHour % 24, seconds / 60 % 60,
                                    seconds % 60, 0};
    const char* const marks[] = {ShortDayString, ShortHourString, ShortMinuteString, ShortSecondString};

    int unit = 0;
    while (unit < 3 && amounts[unit] == 0) ++unit;
    const std::string text = Format("{0}{1}", amounts[unit], marks[unit]);
    // Only the adjacent unit counts: 3605 seconds show as 1h, without the 5 seconds. Zero shows as
    // 0s, since the search stops at seconds.
    return amounts[unit + 1] == 0 ? text : text + Format(" {0}{1}", amounts[unit + 1], marks[unit + 1]);
}

}  // namespace Kelvarn
