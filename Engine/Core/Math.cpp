/*
 * Builds rotations from angles and directions and turns them back into angles. Normalized returns
 * zero for a vector too short to have a direction, and LookRotation and FromToRotation test for
 * that to return no rotation.
 */
#include "Engine/Core/Math.h"

#include <cmath>

namespace Engine {

float InverseLerp(float from, float to, float value) {
    // Bounds may run downward: from 10 to 0, the value 4 gives 0.6.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec3();
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quat LookRotation(Vec3 direction) {
    const Vec3 forward = Normalized(direction);
    if (forward == Vec3()) return {};

    Vec3 right = Normalized(glm::cross(Axis::Up, forward));
    // A vertical direction is parallel to up, so the cross product vanishes and a fixed right has
    // to stand in.
    if (const bool isVertical = right == Vec3(); isVertical) right = Axis::Right;
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    return Normalized(from) == Vec3() || Normalized(to) == Vec3() ? Quat() : Quat(from, to);
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) *
           AngleAxis(degrees.z, Axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
    const Vec3 right = rotation * Axis::Right;
    const Vec3 up = rotation * Axis::Up;
    const Vec3 forward = rotation * Axis::Forward;
    const float level = std::hypot(forward.x, forward.z);
    // The level is never negative, so pitch stays within -90 to 90; the minus is there because a
    // positive pitch turns forward down.
    const float pitch = std::atan2(-forward.y, level);

    // Looking straight up or down, yaw and roll are the same turn: call it all yaw.
    if (level < 1e-4f) return glm::degrees(Vec3(pitch, std::atan2(-right.z, right.x), 0));
    // Both y values carry the cosine of pitch as a factor, which cancels in atan2 and leaves the
    // roll.
    return glm::degrees(Vec3(pitch, std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)));
}

}  // namespace Engine
