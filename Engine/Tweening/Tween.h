#pragma once

#include <utility>

#include "Engine/Tweening/Timeline.h"

namespace Engine {

/// A running tween, as the functions of Tweens return it. Set it up by chaining calls in the frame of its
/// creation. Once it has ended, and on an empty handle, every call does nothing.
///
///     Tweens::Scale(*icon, Vec3(1.1f), 0.5f).SetLoops(Endless, Loop::Yoyo).UseRealTime();
class Tween {
public:
    Tween() = default;
    explicit Tween(Timeline& timeline) : timeline(timeline) {}

    Tween SetEase(Ease ease) const;

    /// Comes once, before the first loop. The start value is taken when it ends.
    Tween SetDelay(float seconds) const;

    Tween SetLoops(int count, Loop kind = Loop::Restart) const;

    /// Lets it run on during a pause, and at the same pace at any game speed.
    Tween UseRealTime() const;

    /// Replaces the callback set before.
    Tween OnComplete(Callback<> callback) const;

    template <class Owner, class Function>
    Tween OnComplete(Owner&& owner, Function function) const {
        return OnComplete(Callback<>(std::forward<Owner>(owner), std::move(function)));
    }

    bool IsActive() const { return timeline && timeline->IsActive(); }

    /// Ends it where it is, without its callback.
    void Kill() const;

    /// Ends it at its end value, with its callback.
    void Complete() const;

protected:
    friend class Sequence;

    Ref<Timeline> timeline;
};

}  // namespace Engine
