/*
 * Evaluates a curve from the keys around a time, and rejects described keys that are out of order,
 * since the search relies on that order.
 */
#include "Engine/Core/Curve.h"

#include <algorithm>

#include "Engine/Core/Fields.h"

namespace Engine {

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;

    const auto next = std::ranges::find_if(keys, [&](Vec2 key) { return key.x > time; });
    if (next == keys.begin()) return keys.front().y;
    if (next == keys.end()) return keys.back().y;

    const Vec2 previous = *std::prev(next);
    // Between keys [0.5, 0.2] and [1, 1], time 0.75 is halfway and gives 0.6.
    return Lerp(previous.y, next->y, InverseLerp(previous.x, next->x, time));
}

void DescribeValue(Fields& fields, Curve& curve) {
    DescribeValue(fields, curve.keys);
    if (!std::ranges::is_sorted(curve.keys, {}, [](Vec2 key) { return key.x; })) {
        fields.Reject("the keys of a curve must be in order of time");
    }
}

}  // namespace Engine
