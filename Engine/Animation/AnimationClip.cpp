/*
 * Ties a clip's data to named fields, checks its length and event times, and samples one property
 * of a track at a given time.
 */
#include "Engine/Animation/AnimationClip.h"

#include <algorithm>

namespace Engine {

void AnimationClip::Describe(Fields& fields) {
    fields("length", length);
    fields("loops", loops);
    fields("tracks", tracks);
    fields("events", events);

    if (length <= 0) fields.Reject("a clip's length must be above 0");
    if (std::ranges::any_of(events,
                            [&](const TimedEvent& event) { return event.time < 0 || event.time > length; })) {
        fields.Reject("an event lies outside the clip");
    }
}

void AnimationClip::Track::Describe(Fields& fields) {
    fields("target", target);
    fields("ease", ease);
    fields("position", keys[Position]);
    fields("rotation", keys[Rotation]);
    fields("scale", keys[Scale]);

    // Opacity is described as [time, alpha] pairs but held in the same row type as the other
    // properties, so ValueAt needs no special case. The pair [1, 0.5] becomes (1, 0.5, 0.5, 0.5).
    std::vector<Vec2> opacityKeys(keys[Opacity].begin(), keys[Opacity].end());
    fields("opacity", opacityKeys);
    keys[Opacity].clear();
    for (const Vec2& key : opacityKeys) keys[Opacity].emplace_back(key.x, Vec3(key.y));
}

// The row must hold at least one key, and its keys must rise in time.
Vec3 AnimationClip::Track::ValueAt(Property property, float time) const {
    const std::vector<Vec4>& row = keys[property];
    const auto valueOf = [](const Vec4& key) { return Vec3(key.y, key.z, key.w); };
    const auto next = std::ranges::find_if(row, [&](const Vec4& key) { return key.x > time; });
    if (next == row.begin()) return valueOf(row.front());
    if (next == row.end()) return valueOf(row.back());

    // Here previous.x <= time < next->x, so the interval is never empty, even when two keys share
    // a time. With keys at 1 and 3, time 1.5 gives 0.25 before easing.
    const Vec4& previous = *std::prev(next);
    return LerpUnclamped(valueOf(previous), valueOf(*next),
                         Eased(ease, InverseLerp(previous.x, next->x, time)));
}

void AnimationClip::TimedEvent::Describe(Fields& fields) {
    fields("time", time);
    fields("name", name);
}

}  // namespace Engine
