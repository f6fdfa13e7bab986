/*
 * Turns the command line into an Options value, taking the arguments as pairs of a name and a
 * value. Small readers check the harder kinds of value and return nothing for one they cannot use;
 * Parse turns that into an error naming the option and the value. Options left out keep the
 * defaults of the struct, except the data folder, which must be given.
 */
#include "Tools/Playtest/Options.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Engine/Core/Format.h"

namespace Playtest {

using namespace Engine;

namespace {

constexpr int LargestWindow = 8192;

// An empty file gives an empty string; only one that cannot be opened gives nothing.
std::optional<std::string> ReadText(const char* file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

std::optional<glm::ivec2> ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    // For "540x960" the cross is at 3, leaving "540" and "960". Without a cross, npos + 1 wraps to
    // 0, so the second substr stays in range and the test of cross below refuses the text. A side
    // that does not parse becomes 0, which the clamp would change, so it is refused too.
    const glm::ivec2 size(ParseNumber<int>(text.substr(0, cross)).value_or(0),
                          ParseNumber<int>(text.substr(cross + 1)).value_or(0));
    const bool isSane = cross != text.npos && size == glm::clamp(size, 1, LargestWindow);
    return isSane ? std::optional(size) : std::nullopt;
}

std::optional<WallClock::LocalTime> ParseClock(const char* text) {
    using namespace std::chrono;
    unsigned y = 0, m = 0, d = 0, hour = 0, minute = 0, second = 0;
    char rest = 0;
    // The final %c catches anything after the seconds: "2030-01-01T12:00:00Z" fills seven fields
    // and is refused.
    if (std::sscanf(text, "%4u-%2u-%2uT%2u:%2u:%2u%c", &y, &m, &d, &hour, &minute, &second, &rest) != 6)
        return std::nullopt;

    const year_month_day date{year(static_cast<int>(y)), month(m), day(d)};
    // ok() refuses days that the month does not have, such as 30 February.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return local_days(date) + hours(hour) + minutes(minute) + seconds(second);
}

}  // namespace

Options Options::Parse(std::span<const char* const> arguments) {
    Options options;
    for (; !arguments.empty(); arguments = arguments.subspan(2)) {
        const std::string_view name = arguments[0];
        // This check also keeps subspan(2) within the arguments that are left.
        if (arguments.size() < 2) throw std::runtime_error(Format("{0} needs a value", name));
        const char* const value = arguments[1];
        const auto require = [&](auto parsed) {
            if (!parsed) throw std::runtime_error(Format("{0} cannot use {1}", name, value));
            return *parsed;
        };

        if (name == "--data") {
            options.dataFolder = value;
        } else if (name == "--progress") {
            options.progress = require(ReadText(value));
        } else if (name == "--resources") {
            options.resourceFolder =
                require(std::filesystem::is_directory(value) ? std::optional(value) : std::nullopt);
        } else if (name == "--seed") {
            options.seed = require(ParseNumber<std::int64_t>(value));
        } else if (name == "--size") {
            options.windowSize = require(ParseSize(value));
        } else if (name == "--clock") {
            options.clock = require(ParseClock(value));
        } else {
            throw std::runtime_error(Format("there is no option {0}", name));
        }
    }
    // Checked after the loop because the options may come in any order.
    if (options.dataFolder.empty()) throw std::runtime_error("--data is required");
    return options;
}

}  // namespace Playtest
