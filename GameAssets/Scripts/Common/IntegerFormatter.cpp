/*
 * Shortens a count by cutting it at the largest unit that fits, with the decimals that three
 * digits leave room for.
 */
#include "GameAssets/Scripts/Common/IntegerFormatter.h"

#include <cstdint>

#include "Engine/Core/Format.h"

namespace Kelvarn::inline IntegerFormatter {

std::string FormatToShort(int value) {
    struct Unit {
        int size;
        const char* suffix;
    };
    constexpr Unit Units[] = {{1'000'000'000, "<size=85%>B</size>"},
                              {1'000'000, "<size=85%>M</size>"},
                              {1'000, "<size=85%>K</size>"}};

    for (const auto& [size, suffix] : Units) {
        if (value < size) continue;
        // In whole numbers throughout: as a float, 1.15 is a little less and would be cut to 1.14.
        const int whole = value / size;
        // The product needs 64 bits: a remainder just under a billion times 100 overflows an int.
        const auto hundredths = static_cast<int>(std::int64_t{value % size} * 100 / size);
        // 1050 becomes 1.05K, where D2 keeps the zero, while 1500 falls through to 1.5K.
        if (whole < 10 && hundredths % 10 != 0)
            return Engine::Format("{0}.{1:D2}{2}", whole, hundredths, suffix);
        if (whole < 100 && hundredths >= 10)
            return Engine::Format("{0}.{1}{2}", whole, hundredths / 10, suffix);
        return Engine::Format("{0}{1}", whole, suffix);
    }
    // Counts below 1000, negative ones included, are written in full.
    return std::to_string(value);
}

}  // namespace Kelvarn::inline IntegerFormatter
