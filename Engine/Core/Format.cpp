/*
 * Fills numbered placeholders in a pattern from left to right. FormatList finds the braces, Fill
 * picks the argument and Styled writes it; when either gives nothing, the brace stays as plain
 * text.
 */
#include "Engine/Core/Format.h"

#include <optional>
#include <span>

#include <fmt/format.h>

namespace Engine {

namespace {

template <class T>
std::optional<std::string> Styled(T value, std::string_view style) {
    if (style.empty()) return fmt::format("{}", value);

    // The digits must fit a byte, so D300 is no valid style, and neither is a bare D.
    const std::optional<std::size_t> digits = ParseNumber<std::uint8_t>(style.substr(1));
    if (!digits) return std::nullopt;
    if constexpr (std::is_integral_v<T>) {
        // The width counts the minus sign, so -5 as D2 gets width 3 and becomes -05.
        if (style[0] == 'D') return fmt::format("{:0{}}", value, *digits + (value < 0 ? 1 : 0));
    }
    if constexpr (std::is_arithmetic_v<T>) {
        if (style[0] == 'F') return fmt::format("{:.{}f}", static_cast<double>(value), *digits);
    }
    return std::nullopt;
}

/// The text for what stands between two braces, if that is a placeholder.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArgument> arguments) {
    const std::size_t colon = placeholder.find(':');
    const std::optional<std::size_t> index = ParseNumber<std::uint8_t>(placeholder.substr(0, colon));
    if (!index || *index >= arguments.size()) return std::nullopt;

    const std::string_view style = colon == std::string_view::npos ? "" : placeholder.substr(colon + 1);
    return std::visit([&](auto value) { return Styled(value, style); }, arguments[*index].value);
}

}  // namespace

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string text;
    while (true) {
        const std::size_t open = pattern.find('{');
        const std::size_t close = pattern.find('}', open);
        // A missing open brace also ends here, since a search from npos finds nothing.
        if (close == std::string_view::npos) return text.append(pattern);

        text += pattern.substr(0, open);
        const std::optional<std::string> filled = Fill(pattern.substr(open + 1, close - open - 1), arguments);
        text += filled.value_or("{");
        // On failure only the open brace is consumed, so {{0} still yields a brace followed by the
        // first argument.
        pattern.remove_prefix((filled ? close : open) + 1);
    }
}

}  // namespace Engine
