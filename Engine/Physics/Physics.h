#pragma once

#include <optional>
#include <vector>

#include "Engine/Physics/Collider.h"

namespace Engine {

struct Hit {
    Ref<Collider> collider;
    Vec3 point;          // On the collider's surface.
    Vec3 normal;         // Out of that surface.
    float distance = 0;  // That the ray, or the sphere's centre, has travelled.
};

/// Queries see the transforms as they are now. They skip disabled colliders and any collider that the ray
/// or sphere starts inside. A direction may have any length; a zero one hits nothing.
namespace Physics {

/// Farther than any scene reaches.
inline constexpr float Unlimited = 1000;

std::optional<Hit> Raycast(Ray ray, float maxDistance = Unlimited, LayerMask layers = AllLayers);

/// One hit for each collider on the way, the nearest first.
std::vector<Hit> RaycastAll(Ray ray, float maxDistance = Unlimited, LayerMask layers = AllLayers);

/// The first thing that a sphere touches when its centre moves along the ray.
std::optional<Hit> SphereCast(Ray ray, float radius, float maxDistance, LayerMask layers = AllLayers);

}  // namespace Physics

}  // namespace Engine
