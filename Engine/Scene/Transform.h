#pragma once

#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Tracked.h"

namespace Engine {

class SceneObject;

/// Mirrors a transform somewhere else, such as in the physics world.
class TransformWatcher {
public:
    virtual ~TransformWatcher() = default;

    /// The transform or one above it has changed. Not called again until its world placement has been read.
    virtual void OnTransformChanged() = 0;
};

/// Where an object is. The local values are relative to the parent; all others are in world space and are
/// worked out when they are asked for.
class Transform final : public Tracked {
public:
    explicit Transform(SceneObject& object) : object(object) {}

    SceneObject& Object() const { return object; }

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(Quat value);
    void SetLocalScale(Vec3 value);

    /// The point in the parent's space from which the local position counts. Layout moves this and leaves
    /// the local position to scripts and animation, so the two never undo each other.
    void SetOrigin(Vec3 value);

    Vec3 Position() const { return Matrix()[3]; }
    Quat Rotation() const;
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);

    /// The length that each of the object's own axes has in the world.
    Vec3 Scale() const;

    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

    /// From the object's own space to the world.
    const Mat4& Matrix() const;
    Vec3 ToWorld(Vec3 localPoint) const { return Matrix() * Vec4(localPoint, 1); }

    /// An axis that is scaled to nothing gives 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

    void Watch(TransformWatcher& watcher) { watchers.push_back(&watcher); }
    void Unwatch(TransformWatcher& watcher) { std::erase(watchers, &watcher); }

private:
    friend class SceneObject;

    void SetParent(const Transform* value);
    void SetScale(Vec3 value);
    void Invalidate();
    void Resolve() const;

    SceneObject& object;
    const Transform* parent = nullptr;  // Null at the top of a scene.
    Vec3 origin;
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};

    // While a transform is stale, so is everything below it.
    mutable bool isStale = true;
    mutable Quat rotation;
    mutable Mat4 matrix;
    std::vector<TransformWatcher*> watchers;
};

}  // namespace Engine
