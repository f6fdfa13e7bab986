#pragma once

#include "Engine/Core/Math.h"

namespace Engine {

/// A collider's shape about its centre, in world units: all points within `radius` of a core box. A box has
/// no radius, a sphere's core is a point, and a capsule's is an upright line.
struct Solid {
    Vec3 coreHalfSize;
    float radius = 0;

    bool IsBox() const { return radius == 0; }

    /// False once it has been scaled to nothing.
    bool HasVolume() const {
        return radius > 0 || (coreHalfSize.x > 0 && coreHalfSize.y > 0 && coreHalfSize.z > 0);
    }

    /// Whether a sphere, or with no radius a point, is clear of it.
    bool IsClearOf(Vec3 sphereCenter, float sphereRadius) const {
        return glm::length(FromCore(sphereCenter)) > radius + sphereRadius;
    }

    /// Whether a point that moves in that direction is coming nearer.
    bool IsApproachedBy(Vec3 point, Vec3 direction) const { return glm::dot(FromCore(point), direction) < 0; }

    /// The shortest way from the core to a point.
    Vec3 FromCore(Vec3 point) const { return point - glm::clamp(point, -coreHalfSize, coreHalfSize); }
};

}  // namespace Engine
