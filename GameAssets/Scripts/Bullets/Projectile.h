#pragma once

#include "GameAssets/Scripts/Common/Basics.h"

namespace Kelvarn::inline Bullets {

/// Turns a projectile along the way it has come since the last call, if it has moved, and remembers where it
/// is now.
void FaceAlongMotion(Transform& transform, Vec3& lastPosition);

/// An explosion effect, whose size at scale 1 is a blast of radius 1, shown at a point and scaled to a
/// radius.
void ShowBlast(const Template<SceneObject>& effect, Vec3 position, float radius);

}  // namespace Kelvarn::inline Bullets
