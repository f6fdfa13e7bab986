#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/Fields.h"

namespace Engine {

std::optional<std::string> ReadJson(std::string_view text, FunctionRef<void(Fields&)> describe);

/// Sets described fields from JSON. A missing key leaves its field as it is and an unknown key is ignored.
/// Returns what is wrong with the text, if anything; the value is then only partly read, so read into a
/// fresh one. Nothing is logged.
template <class T>
[[nodiscard]] std::optional<std::string> FromJson(std::string_view text, T& value) {
    return ReadJson(text, [&](Fields& fields) { DescribeValue(fields, value); });
}

}  // namespace Engine
