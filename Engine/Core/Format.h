#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "Engine/Core/EnumMembers.h"

namespace Engine {

/// One value for a placeholder. It borrows texts, so it lives only for the call.
class FormatArgument {
public:
    template <std::integral T>
    FormatArgument(T number) : value(static_cast<std::int64_t>(number)) {}
    template <Enumeration T>
    FormatArgument(T member) : value(EnumName(member)) {}
    FormatArgument(bool flag) : value(flag ? "true" : "false") {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(const char* text) : value(text) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(text) {}

    std::variant<std::int64_t, float, double, std::string_view> value;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Fills a pattern, which may come from designer data: "{0}" is the first argument, "{1:D2}" the second as
/// a whole number of at least two digits, "{2:F1}" the third with one decimal. Numbers otherwise take their
/// shortest form. Whatever is not such a placeholder stays as it is.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}

/// The finite number that is the whole text, if it fits the type.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

}  // namespace Engine
