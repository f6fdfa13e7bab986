#pragma once

#include <memory>
#include <optional>

#include "Engine/Core/Math.h"

class dtCrowd;
class dtNavMesh;

namespace Engine {

/// Walkers on a level rectangle who head for their destinations and keep apart, on DetourCrowd.
class Crowd {
public:
    using WalkerId = int;

    struct Gait {
        float radius;
        float speed;
        float acceleration;
    };

    Crowd(Vec3 center, Vec2 size, int capacity);

    /// A position off the rectangle becomes the nearest on it, here and for destinations. None when full.
    std::optional<WalkerId> Add(Vec3 position, const Gait& gait);
    void Remove(WalkerId walker);

    void SetGait(WalkerId walker, const Gait& gait);
    void SetDestination(WalkerId walker, Vec3 destination);
    Vec3 PositionOf(WalkerId walker) const;
    Vec3 VelocityOf(WalkerId walker) const;

    void Advance(float seconds);

private:
    Vec3 Nearest(Vec3 point) const;

    Vec3 lowCorner;
    Vec3 highCorner;
    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh;
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd;
};

}  // namespace Engine
