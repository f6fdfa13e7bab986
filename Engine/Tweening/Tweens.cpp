/*
 * Builds the transform tweens on two general forms: To blends from a value that a getter reads to
 * a given one, and Animate hands a starting state to a function of progress. In both the start is
 * read when the timeline begins, not when the function is called. The transform is the target of
 * its timelines, which is how Kill and Complete find them.
 */
#include "Engine/Tweening/Tweens.h"

#include "Engine/Tweening/CatmullRomPath.h"

// The functions here may hold their transform by reference: a timeline runs only while its target lives.
namespace Engine::Tweens {

namespace {

// The accessors are template arguments, so the lambdas have only the transform to capture.
template <Vec3 (Transform::*Get)() const, void (Transform::*Set)(Vec3)>
Tween Property(Transform& transform, Vec3 to, float duration) {
    const auto get = [&transform] { return (transform.*Get)(); };
    const auto set = [&transform](Vec3 value) { (transform.*Set)(value); };
    return To(transform, get, set, to, duration);
}

}  // namespace

Tween Delay(Lifetime owner, float seconds) {
    // The setter does nothing; the timeline just takes up its time until its callback is due.
    return Value(owner, 0.0f, 1.0f, seconds, [](float) {});
}

Tween Move(Transform& transform, Vec3 position, float duration) {
    return Property<&Transform::Position, &Transform::SetPosition>(transform, position, duration);
}

Tween LocalMove(Transform& transform, Vec3 localPosition, float duration) {
    return Property<&Transform::LocalPosition, &Transform::SetLocalPosition>(transform, localPosition,
                                                                             duration);
}

Tween Scale(Transform& transform, Vec3 localScale, float duration) {
    return Property<&Transform::LocalScale, &Transform::SetLocalScale>(transform, localScale, duration);
}

Tween Rotate(Transform& transform, Vec3 degrees, float duration) {
    // The angles are blended as plain numbers: from 90 to 450, half the progress gives 270.
    // Blended as rotations, those two ends would be the same and nothing would turn.
    const auto get = [&transform] { return ToEuler(transform.Rotation()); };
    const auto set = [&transform](Vec3 angles) { transform.SetRotation(FromEuler(angles)); };
    return To(transform, get, set, degrees, duration);
}

Tween Turn(Transform& transform, Vec3 axis, float degrees, float duration) {
    const auto begin = [&transform] { return transform.LocalRotation(); };
    return Animate(transform, duration, begin, [&transform, axis, degrees](Quat start, float progress) {
        // Worked out from the start rotation each time, so rounding does not add up. The turn
        // stands on the right, which makes the axis one of the transform's own.
        transform.SetLocalRotation(start * AngleAxis(degrees * progress, axis));
    });
}

Tween Jump(Transform& transform, Vec3 position, float height, float duration) {
    const auto begin = [&transform] { return transform.Position(); };
    return Animate(transform, duration, begin, [&transform, position, height](Vec3 start, float progress) {
        // A parabola that is 0 at both ends: a height of 2 gives 1.5 at progress 0.25 and 2 at
        // 0.5. Past 1, as with OutBack, it dips below the straight way.
        const float rise = 4 * progress * (1 - progress) * height;
        transform.SetPosition(LerpUnclamped(start, position, progress) + Axis::Up * rise);
    });
}

Tween Path(Transform& transform, std::vector<Vec3> waypoints, float duration, int resolution) {
    // Gives its points away to the path, which works because a timeline begins only once. With the
    // present position put first, the curve starts where the transform is after the delay.
    auto begin = [&transform, points = std::move(waypoints), resolution]() mutable {
        points.insert(points.begin(), transform.Position());
        return CatmullRomPath(std::move(points), resolution);
    };
    return Animate(transform, duration, std::move(begin),
                   [&transform](const CatmullRomPath& path, float progress) {
                       // At clamps the progress, so Back eases and incremental loops stop at the
                       // path's ends, where Move would go beyond.
                       transform.SetPosition(path.At(progress));
                   });
}

void Kill(Lifetime target) {
    Timeline::EndAllOf(target, /*complete=*/false);
}

void Complete(Lifetime target) {
    Timeline::EndAllOf(target, /*complete=*/true);
}

}  // namespace Engine::Tweens
