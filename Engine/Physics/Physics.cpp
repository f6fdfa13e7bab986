/*
 * Answers ray and sphere queries through one sweep over the physics bodies. The sweep reports its
 * hits in no order, so the callers either keep the nearest or sort them.
 */
#include "Engine/Physics/Physics.h"

#include <algorithm>

#include "Engine/Physics/PhysicsBody.h"

namespace Engine::Physics {

namespace {

/// A ray is the sweep of a sphere without radius.
void Sweep(Ray ray, float radius, float maxDistance, LayerMask layers, FunctionRef<void(const Hit&)> report) {
    const Vec3 direction = Normalized(ray.direction);
    // The negated test turns away a NaN distance as well as zero and negative ones.
    if (direction == Vec3() || !(maxDistance > 0)) return;
    // The direction has length 1 by now, so distances are in world units whatever length the
    // caller gave.
    PhysicsBody::SweepAll({ray.origin, direction}, radius, std::min(maxDistance, Unlimited), layers, report);
}

}  // namespace

std::optional<Hit> Raycast(Ray ray, float maxDistance, LayerMask layers) {
    return SphereCast(ray, 0, maxDistance, layers);
}

std::vector<Hit> RaycastAll(Ray ray, float maxDistance, LayerMask layers) {
    std::vector<Hit> hits;
    Sweep(ray, 0, maxDistance, layers, [&](const Hit& hit) { hits.push_back(hit); });
    std::ranges::stable_sort(hits, {}, &Hit::distance);
    return hits;
}

std::optional<Hit> SphereCast(Ray ray, float radius, float maxDistance, LayerMask layers) {
    std::optional<Hit> nearest;
    Sweep(ray, radius, maxDistance, layers, [&](const Hit& hit) {
        if (!nearest || hit.distance < nearest->distance) nearest = hit;
    });
    return nearest;
}

}  // namespace Engine::Physics
