#pragma once

#include "GameAssets/Scripts/Common/Lists.h"
#include "GameAssets/Scripts/Common/Saturating.h"

namespace Kelvarn::inline Inventory {

/// A number from a table with one row for each level. Past its end the numbers go on by the last difference.
template <class Row, class Read = std::identity>
int AtLevel(const std::vector<Row>& table, std::int64_t level, Read read = {}) {
    if (table.empty()) return 0;

    const std::int64_t lastLevel = std::ssize(table) - 1;
    const std::int64_t nearest = read(Nearest(table, level));
    if (level <= lastLevel) return Saturated(nearest);
    return Saturated(nearest + (nearest - read(Nearest(table, lastLevel - 1))) * (level - lastLevel));
}

}  // namespace Kelvarn::inline Inventory
