/*
 * Runs delayed calls as routines on this component, each public method starting one and handing
 * back its handle. The four plain delays share InvokeAfter and differ only in what they wait for.
 */
#include "GameAssets/Scripts/CoroutinesHolder.h"

namespace Kelvarn {

const ComponentRegistration<CoroutinesHolder> registration;

RoutineHandle CoroutinesHolder::InvokeAfterDelay(float delay, Callback<> callback) {
    return StartRoutine(InvokeAfter(Seconds(delay), std::move(callback)));
}

RoutineHandle CoroutinesHolder::InvokeAfterRealDelay(float delay, Callback<> callback) {
    return StartRoutine(InvokeAfter(RealSeconds(delay), std::move(callback)));
}

RoutineHandle CoroutinesHolder::InvokeAfterEndOfFrame(Callback<> callback) {
    return StartRoutine(InvokeAfter(EndOfFrame(), std::move(callback)));
}

RoutineHandle CoroutinesHolder::InvokeOnNextFrame(Callback<> callback) {
    return StartRoutine(InvokeAfter(NextFrame(), std::move(callback)));
}

RoutineHandle CoroutinesHolder::AnimateValue(float from, float to, float duration, Callback<float> callback) {
    return StartRoutine(Animate(from, to, duration, std::move(callback)));
}

RoutineHandle CoroutinesHolder::WaitForTween(Tween tween, Callback<> onFinish) {
    return StartRoutine(InvokeAfterTween(tween, std::move(onFinish)));
}

Routine CoroutinesHolder::InvokeAfter(Wait wait, Callback<> callback) {
    co_await wait;
    callback();
}

Routine CoroutinesHolder::Animate(float from, float to, float duration, Callback<float> callback) {
    // With a duration of 1 and frames of 0.4, the callback gets the values at 0, 0.4 and 0.8. The
    // last step seldom lands on the duration, hence the closing call with the end value.
    for (float elapsed = 0; elapsed <= duration; elapsed += Time::Delta()) {
        callback(Lerp(from, to, InverseLerp(0, duration, elapsed)));
        co_await NextFrame();
    }
    callback(to);
}

Routine CoroutinesHolder::InvokeAfterTween(Tween tween, Callback<> onFinish) {
    // Shared, so that the flag lives as long as either the tween's callback or this routine needs
    // it. It starts true for a tween that is no longer active, whose onFinish is then still
    // called.
    const auto isFinished = std::make_shared<bool>(!tween.IsActive());
    tween.OnComplete(this, [isFinished] { *isFinished = true; });
    // A tween that is killed never completes, and is not waited for any longer.
    co_await Until([&] { return !tween.IsActive(); });
    if (*isFinished) onFinish();
}

}  // namespace Kelvarn
