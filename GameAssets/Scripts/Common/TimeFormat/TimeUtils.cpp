#include "GameAssets/Scripts/Common/TimeFormat/TimeUtils.h"

#include <algorithm>

#include "Engine/Core/Format.h"

namespace Kelvarn {

using Engine::Format;

std::string TimeUtils::GetStringFromRemainingTime(std::int64_t remainingTime) {
    const std::int64_t seconds = std::max<std::int64_t>(remainingTime, 0);
    const std::int64_t hours = seconds / SecondsPerHour;
    return (hours > 0 ? Format("{0:D2}:", hours) : "") +
           Format("{0:D2}:{1:D2}", seconds / 60 % 60, seconds % 60);
}

std::string TimeUtils::GetLocalizedStringFromRemainingTime(std::int64_t remainingTime) {
    const std::int64_t seconds = std::max<std::int64_t>(remainingTime, 0);
    const std::int64_t amounts[] = {seconds / SecondsPerDay, seconds / SecondsPerHour % 24, seconds / 60 % 60,
                                    seconds % 60, 0};
    const char* const marks[] = {ShortDayString, ShortHourString, ShortMinuteString, ShortSecondString};

    int unit = 0;
    while (unit < 3 && amounts[unit] == 0) ++unit;
    const std::string text = Format("{0}{1}", amounts[unit], marks[unit]);
    return amounts[unit + 1] == 0 ? text : text + Format(" {0}{1}", amounts[unit + 1], marks[unit + 1]);
}

}  // namespace Kelvarn
