#pragma once

#include <cmath>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/Sequence.h"
#include "Engine/Tweening/Tween.h"

/// Starts tweens. Each belongs to its target: it can be killed by that, and it goes when that is destroyed.
/// Unless told otherwise a tween eases out-quad, runs on game time, and starts from the value that it finds
/// when its delay ends. Durations are in seconds.
namespace Engine::Tweens {

/// The general form: `begin` is called once, and what it returns is handed to `show` with each progress.
template <class BeginFunction, class ShowFunction>
Tween Animate(Lifetime target, float duration, BeginFunction begin, ShowFunction show) {
    class Animation final : public Timeline {
    public:
        Animation(Lifetime target, float duration, BeginFunction begin, ShowFunction show)
            : Timeline(target, duration), begin(std::move(begin)), show(std::move(show)) {}

    private:
        void Begin() override { start = begin(); }
        void Show(float progress) override { show(*start, progress); }

        BeginFunction begin;
        ShowFunction show;
        std::optional<std::decay_t<std::invoke_result_t<BeginFunction&>>> start;
    };
    return Tween(
        Timeline::Start(std::make_unique<Animation>(target, duration, std::move(begin), std::move(show))));
}

/// Takes a property, such as an opacity, from what `get` gives to a value. It may be a float, an int, a
/// vector or a colour.
template <class T, class Getter, class Setter>
Tween To(Lifetime target, Getter get, Setter set, T to, float duration) {
    return Animate(
        target, duration, std::move(get), [set = std::move(set), to](const T& from, float progress) {
            if constexpr (std::is_integral_v<T>) {
                set(static_cast<T>(std::llround(std::lerp(double(from), double(to), double(progress)))));
            } else {
                set(LerpUnclamped(from, to, progress));
            }
        });
}

/// Reports the values between two given ones.
template <class T, class Setter>
Tween Value(Lifetime target, T from, std::type_identity_t<T> to, float duration, Setter set) {
    return To(
        target, [from] { return from; }, std::move(set), to, duration);
}

/// Only waits: a delayed call, once it has its OnComplete.
Tween Delay(Lifetime owner, float seconds);

Tween Move(Transform& transform, Vec3 position, float duration);
Tween LocalMove(Transform& transform, Vec3 localPosition, float duration);
Tween Scale(Transform& transform, Vec3 localScale, float duration);

/// Takes each Euler angle in world space to the given one as it is written, so 360 is a full turn from 0.
Tween Rotate(Transform& transform, Vec3 degrees, float duration);

/// Turns by an angle about one of the transform's own axes.
Tween Turn(Transform& transform, Vec3 axis, float degrees, float duration);

/// Moves in one arc that rises `height` above the straight way.
Tween Jump(Transform& transform, Vec3 position, float height, float duration);

/// Moves from where it is through the waypoints on a Catmull-Rom curve; at an even pace with a linear ease.
Tween Path(Transform& transform, std::vector<Vec3> waypoints, float duration, int resolution = 10);

/// Ends a target's tweens where they are, without their callbacks.
void Kill(Lifetime target);

/// Ends a target's tweens at their end values, with their callbacks.
void Complete(Lifetime target);

}  // namespace Engine::Tweens
