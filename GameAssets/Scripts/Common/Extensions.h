#pragma once

#include <functional>
#include <numeric>
#include <span>

#include "Engine/UI/ScrollView.h"
#include "GameAssets/Scripts/Common/Basics.h"
#include "Platform/Device/Device.h"

namespace Kelvarn::inline Extensions {

/// A uniformly drawn element; from an empty list, none or 0.
template <class T>
T GetRandom(const std::vector<T>& array) {
    return array.empty() ? T() : array[Random.Range(0, static_cast<int>(array.size()))];
}

/// Draws with one weight for each element. One of weight 0 is never taken; if all are, the result is none or
/// 0.
template <class T>
T GetRandom(const std::vector<T>& array, const std::vector<int>& weights) {
    const int draw = Random.Range(1, std::reduce(weights.begin(), weights.end()) + 1);
    int total = 0;
    for (std::size_t i = 0; i < array.size(); ++i) {
        total += weights[i];
        if (total >= draw) return array[i];
    }
    return T();
}

template <class T>
T GetRandom(const std::vector<T>& array, const std::vector<float>& weights) {
    const float draw = Random.Range(0.0f, std::accumulate(weights.begin(), weights.end(), 0.0f));
    float total = 0;
    for (std::size_t i = 0; i < array.size(); ++i) {
        total += weights[i];
        if (weights[i] != 0 && total >= draw) return array[i];
    }
    return T();
}

template <class T, std::invocable<const T&> WeightGetter>
T GetRandom(const std::vector<T>& array, WeightGetter weightGetter) {
    std::vector<int> weights;
    for (const T& element : array) weights.push_back(std::invoke(weightGetter, element));
    return GetRandom(array, weights);
}

/// Succeeds with that chance, in 0..1.
bool Roll(float value);

template <class T>
void ForEach(const std::vector<T>& list,
             const std::function<void(const std::type_identity_t<T>&)>& callback) {
    if (callback) std::ranges::for_each(list, callback);
}

/// Pops it in, from nothing to the scale that it has now.
Tween ScaleAppear(Transform& targetTransform, float duration, Callback<> onComplete = {},
                  Ease ease = Ease::OutBack, float delay = 0);

/// Pops it out. `resetScaleOnComplete` then gives it back the scale that it has now.
Tween ScaleDisappear(Transform& targetTransform, float duration, bool resetScaleOnComplete,
                     Callback<> onComplete = {}, float delay = 0, Ease ease = Ease::InBack);

inline Vec3 XY(Vec3 vector) {
    return {vector.x, vector.y, 0};
}

inline Vec3 XZ(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

inline Vec3 YZ(Vec3 vector) {
    return {0, vector.y, vector.z};
}

inline Vec3 SetY(Vec3 vector, float y) {
    return {vector.x, y, vector.z};
}

/// Destroys the objects of a list's cells and empties it, as a list of cells is rebuilt.
template <class T>
void DestroyAll(std::vector<Ref<T>>& cells) {
    for (const Ref<T>& cell : cells) {
        if (cell) cell->Object().Destroy();
    }
    cells.clear();
}

/// The normalised position at which an item is in the middle of a scroll view, or as near as it can come.
Vec2 CalculateNormalizedPosition(const ScrollView& scrollRect, const Rect& item);
/// Scrolls up or down, over that many seconds of game time, until the item is in the middle.
void ScrollVerticallyTo(ScrollView& scrollRect, const Rect& item, float seconds);
/// Lays the canvases out first, so that a list built in this very frame is measured.
void ScrollToTop(ScrollView& scrollRect);

void Play(Platform::HapticPreset preset);

}  // namespace Kelvarn::inline Extensions
