/*
 * Advances the game and real clocks together and pays out game time in fixed physics steps.
 */
#include "Engine/Core/Time.h"

#include <algorithm>

namespace Engine {

void Time::BeginFrame(double seconds) {
    realDelta = std::clamp(seconds, 0.0, LongestFrame);
    delta = realDelta * scale;
    realNow += realDelta;
    now += delta;
    timeOwedToPhysics += delta;
    ++frameNumber;
}

bool Time::TakePhysicsStep() {
    // A remainder carries over to later frames; the tolerance can leave the debt slightly below
    // zero.
    if (timeOwedToPhysics + Tolerance < PhysicsStep) return false;
    timeOwedToPhysics -= PhysicsStep;
    return true;
}

}  // namespace Engine
