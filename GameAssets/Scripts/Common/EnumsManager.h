#pragma once

#include "GameAssets/Scripts/Common/Basics.h"

namespace Kelvarn {

struct EnumsManager {
    /// In ascending order.
    template <Enumeration T>
    static std::vector<T> GetAllEnumValues() {
        std::vector<T> values;
        for (const EnumMember& member : EnumMembers<T>()) values.push_back(static_cast<T>(member.value));
        return values;
    }
};

/// The member after it, in an enumeration without gaps.
template <Enumeration T>
constexpr T Next(T member) {
    return static_cast<T>(static_cast<int>(member) + 1);
}

/// Whether a table has a row for every member of the enumeration that is its key.
template <class Row, Enumeration T>
bool HasAllMembers(const std::vector<Row>& table, T Row::*key) {
    return std::ranges::all_of(EnumsManager::GetAllEnumValues<T>(),
                               [&](T member) { return std::ranges::count(table, member, key) > 0; });
}

}  // namespace Kelvarn
