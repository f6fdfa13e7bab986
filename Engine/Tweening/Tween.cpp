/*
 * Passes settings on to the timeline behind the handle while that is active. The setters return a
 * plain Tween, even when called on a Sequence, so Append and Join have to come before them in a
 * chain.
 */
#include "Engine/Tweening/Tween.h"

#include <algorithm>

namespace Engine {

Tween Tween::SetEase(Ease ease) const {
    if (IsActive()) timeline->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (IsActive()) timeline->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, Loop kind) const {
    if (IsActive()) {
        // Endless is -1 and has to bypass the limit, which turns 0 or -2 into a single loop.
        timeline->loops = count == Endless ? Endless : std::max(count, 1);
        timeline->loopKind = kind;
    }
    return *this;
}

Tween Tween::UseRealTime() const {
    if (IsActive()) timeline->usesRealTime = true;
    return *this;
}

Tween Tween::OnComplete(Callback<> callback) const {
    if (IsActive()) timeline->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill() const {
    if (IsActive()) timeline->Kill();
}

void Tween::Complete() const {
    if (IsActive()) timeline->Complete();
}

}  // namespace Engine
