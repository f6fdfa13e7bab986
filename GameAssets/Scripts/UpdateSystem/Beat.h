#pragma once

namespace Kelvarn {

/// Gathers frame time, for work that is due only every so often.
class Beat {
public:
    explicit constexpr Beat(float interval) : interval(interval) {}

    /// Whether the interval is over. What is left carries over to the next.
    constexpr bool Advance(float deltaTime) {
        gathered += deltaTime;
        if (gathered < interval) return false;
        gathered -= interval;
        return true;
    }

private:
    float interval;
    float gathered = 0;
};

}  // namespace Kelvarn
