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

}  // namespace Kelvarn
