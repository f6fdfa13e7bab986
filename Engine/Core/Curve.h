#pragma once

#include <vector>

#include "Engine/Core/Math.h"

namespace Engine {

class Fields;

/// A designer's function of one number: straight lines through its keys, level before the first and after
/// the last. Written as [time, value] pairs in order of time: [[0, 0], [0.5, 0.2], [1, 1]].
class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<Vec2> keys) : keys(keys) {}

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    bool IsEmpty() const { return keys.empty(); }

    friend void DescribeValue(Fields& fields, Curve& curve);

private:
    std::vector<Vec2> keys;
};

}  // namespace Engine
