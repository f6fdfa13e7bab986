/*
 * Turns a table indexed by enumeration value into a list of members in ascending order, skipping
 * values whose name is empty.
 */
#include "Engine/Core/EnumMembers.h"

namespace Engine::Detail {

std::vector<EnumMember> NamedMembers(std::span<const std::string_view> nameOfEachValue) {
    std::vector<EnumMember> members;
    for (int value = 0; value < std::ssize(nameOfEachValue); ++value) {
        if (!nameOfEachValue[value].empty()) members.push_back({value, nameOfEachValue[value]});
    }
    return members;
}

}  // namespace Engine::Detail
