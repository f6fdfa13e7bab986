#pragma once

#include <algorithm>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Angles are in degrees, and a positive turn about y takes
// z toward x. Vectors start as zero and rotations as none.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
}  // namespace Axis

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

/// An upright rectangle from its lower left to its upper right corner.
struct Area {
    Vec2 min;
    Vec2 max;

    bool operator==(const Area&) const = default;

    Vec2 Size() const { return max - min; }
    Vec2 At(Vec2 shares) const { return min + Size() * shares; }
    Vec2 Center() const { return At(Vec2(0.5f)); }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    bool Contains(const Area& other) const {
        return other.min.x >= min.x && other.max.x <= max.x && other.min.y >= min.y && other.max.y <= max.y;
    }
    Area Intersection(const Area& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
    Area Grown(float margin) const { return {min - margin, max + margin}; }

    /// An area of that size, which sits in this one where `alignment` says: 0 is left or low, 1 right or
    /// high.
    Area Place(Vec2 size, Vec2 alignment) const {
        const Vec2 corner = At(alignment) - size * alignment;
        return {corner, corner + size};
    }
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Goes on past both ends when t does, as an overshooting ease needs.
template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from * (1 - t) + to * t;
}

template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where the value lies between the bounds, in 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);

/// The unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);

Quat AngleAxis(float degrees, Vec3 axis);

/// The rotation whose forward is the direction and whose top points upward; none for a zero direction.
Quat LookRotation(Vec3 direction);

/// The shortest turn that takes one direction to another.
Quat FromToRotation(Vec3 from, Vec3 to);

/// Turns along the shorter arc; t is clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);

/// Euler angles turn about z, then x, then y: roll, pitch, yaw.
Quat FromEuler(Vec3 degrees);

/// The Euler angles of a rotation, each within half a turn of zero.
Vec3 ToEuler(Quat rotation);

}  // namespace Engine
