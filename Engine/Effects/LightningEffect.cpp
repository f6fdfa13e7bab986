/*
 * Builds a jagged line anew at each draw: bends are strewn between neighbouring points, each point
 * that still exists gets a flare, and one stroke joins them all. No shape is stored, since the
 * seed brings it back.
 */
#include "Engine/Effects/LightningEffect.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

const ComponentRegistration<LightningEffect> registration;

void LightningEffect::Describe(Fields& fields) {
    stroke.Describe(fields);
    fields("points", points);
    fields("lift", lift);
    fields("pieceLength", pieceLength);
    fields("jaggedness", jaggedness);
    fields("flickerRate", flickerRate);
    fields("flareSize", flareSize);
}

void LightningEffect::Draw(WorldView& view) const {
    // Seeded by the time, so that the bolt holds still during a pause.
    RandomGenerator random;
    // The whole part changes flickerRate times a second: at 1.03 s and a rate of 20 it is 20, so
    // sibling 3 gets the seed 20 * 64 + 3 = 1283. The index gives siblings different shapes.
    random.Seed(static_cast<std::uint64_t>(Time::Now() * flickerRate) * 64 + Object().SiblingIndex());

    std::vector<Stroke::Point> line;
    for (const Ref<Transform>& point : points) {
        if (!point) continue;
        const Vec3 to = point->Position() + Axis::Up * (line.empty() ? 0 : lift);
        const Vec3 from = line.empty() ? to : line.back().position;
        // A distance of 2 with pieces of 0.7 makes 3 pieces, hence bends at 1/3 and 2/3. The first
        // point has a distance of 0 and gets none. The lower limit prevents a division by zero and
        // bounds the number of bends.
        const float pieces = std::ceil(glm::distance(from, to) / std::max(pieceLength, 0.1f));
        for (float piece = 1; piece < pieces; ++piece) {
            line.push_back({Lerp(from, to, piece / pieces) + random.InsideUnitSphere() * jaggedness});
        }
        line.push_back({to});
        stroke.DrawFlare(view, to, flareSize);
    }
    stroke.Draw(view, line, 1);
}

}  // namespace Engine
