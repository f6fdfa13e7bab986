#pragma once

#include <array>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Core/TypeName.h"

namespace Engine {

struct EnumMember {
    int value = 0;
    std::string_view name;
};

/// An `enum class` whose members lie between 0 and 127.
template <class T>
concept Enumeration = std::is_enum_v<T> && !std::is_convertible_v<T, int>;

namespace Detail {

/// The member's name, or nothing for a value that the compiler can only spell as a cast.
template <auto Value>
constexpr std::string_view SpellMember() {
    const std::string_view spelling = Unqualified(FirstArgument(__PRETTY_FUNCTION__));
    return spelling.find(')') == std::string_view::npos ? spelling : std::string_view();
}

template <class T, int... Values>
constexpr auto SpellMembers(std::integer_sequence<int, Values...>) {
    return std::array{SpellMember<static_cast<T>(Values)>()...};
}

std::vector<EnumMember> NamedMembers(std::span<const std::string_view> nameOfEachValue);

}  // namespace Detail

/// Every member of an enumeration in ascending order. The names come from the compiler, so that no table
/// has to be kept in step with the declaration.
template <Enumeration T>
std::span<const EnumMember> EnumMembers() {
    static constexpr auto names = Detail::SpellMembers<T>(std::make_integer_sequence<int, 128>());
    static const std::vector<EnumMember> members = Detail::NamedMembers(names);
    return members;
}

/// The name of a member; empty for a value outside the enumeration.
template <Enumeration T>
std::string_view EnumName(T value) {
    for (const EnumMember& member : EnumMembers<T>()) {
        if (member.value == static_cast<int>(value)) return member.name;
    }
    return {};
}

}  // namespace Engine
