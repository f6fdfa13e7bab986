/*
 * Draws a stroke between two points and a flare at each end, all widened and narrowed by one sine
 * of game time, so the pulse stands still during a pause.
 */
#include "Engine/Effects/BeamEffect.h"

#include <cmath>

#include "Engine/Core/Time.h"

namespace Engine {

const ComponentRegistration<BeamEffect> registration;

void BeamEffect::Describe(Fields& fields) {
    stroke.Describe(fields);
    fields("flareSize", flareSize);
    fields("pulse", pulse);
    fields("pulseRate", pulseRate);
    fields("start", start);
    fields("end", end);
    fields("isShown", isShown);
}

void BeamEffect::Draw(WorldView& view) const {
    if (!isShown) return;

    // Worked out in double, as a float would lose the phase while game time grows.
    const auto swing = static_cast<float>(std::sin(Time::Now() * pulseRate * glm::two_pi<double>()));
    // With a pulse of 0.15 and a multiplier of 2, the factor swings between 1.7 and 2.3.
    const float widthFactor = widthMultiplier * (1 + pulse * swing);
    const Stroke::Point ends[] = {{start}, {end}};
    stroke.Draw(view, ends, widthFactor);
    for (const Stroke::Point& each : ends) stroke.DrawFlare(view, each.position, widthFactor * flareSize);
}

}  // namespace Engine
