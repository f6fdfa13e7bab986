/*
 * Shared helpers for chance rolls, pop-in and pop-out scaling, scroll positions and haptics. Both
 * scale tweens take the scale at the moment of the call as the full one, so the transform should
 * be at its resting size then. The scroll helpers work in normalised positions, where 0 is the
 * left or bottom end and 1 the right or top.
 */
#include "GameAssets/Scripts/Common/Extensions.h"

#include "Engine/UI/Canvas.h"

namespace Kelvarn::inline Extensions {

bool Roll(float value) {
    return Random.Value() <= value;
}

Tween ScaleAppear(Transform& targetTransform, float duration, Callback<> onComplete, Ease ease, float delay) {
    const Vec3 scale = targetTransform.LocalScale();
    targetTransform.SetLocalScale(Vec3(0));
    return Tweens::Scale(targetTransform, scale, duration)
        .SetEase(ease)
        .SetDelay(delay)
        .OnComplete(std::move(onComplete));
}

Tween ScaleDisappear(Transform& targetTransform, float duration, bool resetScaleOnComplete,
                     Callback<> onComplete, float delay, Ease ease) {
    // Read before the tween starts, because by its end the scale is zero.
    const Vec3 scaleAfterwards = resetScaleOnComplete ? targetTransform.LocalScale() : Vec3(0);
    const auto finish = [&targetTransform, scaleAfterwards, onComplete] {
        targetTransform.SetLocalScale(scaleAfterwards);
        onComplete();
    };
    return Tweens::Scale(targetTransform, Vec3(0), duration)
        .SetEase(ease)
        .SetDelay(delay)
        .OnComplete(targetTransform, finish);
}

Vec2 CalculateNormalizedPosition(const ScrollView& scrollRect, const Rect& item) {
    const Rect& content = scrollRect.Content();
    const Vec2 scale = content.GetTransform().LocalScale();
    const Vec2 focus = (item.AreaIn(content.GetTransform()).Center() - content.LocalArea().min) * scale;
    const Vec2 viewport = content.Parent()->Size();
    const Vec2 overhang = content.Size() * scale - viewport;

    Vec2 position = scrollRect.NormalizedPosition();
    for (const Direction axis : {Across, Upward}) {
        if (scrollRect.Scrolls(axis) && overhang[axis] > 0) {
            // Content 1000 high in a viewport of 400 overhangs by 600, so an item centred at 500
            // gives (500 - 200) / 600 = 0.5, and one at 100 is clamped to 0. An axis that does not
            // scroll, or whose content fits, keeps its position and is never divided by zero.
            position[axis] = Clamp01((focus[axis] - viewport[axis] / 2) / overhang[axis]);
        }
    }
    return position;
}

void ScrollVerticallyTo(ScrollView& scrollRect, const Rect& item, float seconds) {
    const float target = CalculateNormalizedPosition(scrollRect, item).y;
    Tweens::To(
        scrollRect, [&scrollRect] { return scrollRect.NormalizedPosition().y; },
        [&scrollRect](float y) {
            // The x is read anew at each step, so sideways scrolling during the tween is kept.
            scrollRect.SetNormalizedPosition({scrollRect.NormalizedPosition().x, y});
        },
        target, seconds)
        .SetEase(Ease::OutCubic);
}

void ScrollToTop(ScrollView& scrollRect) {
    Canvas::UpdateLayout();
    scrollRect.SetNormalizedPosition({scrollRect.NormalizedPosition().x, 1});
}

void Play(Platform::HapticPreset preset) {
    Platform::Haptics::Play(preset);
}

}  // namespace Kelvarn::inline Extensions
