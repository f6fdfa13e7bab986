#pragma once

#include "GameAssets/Scripts/Common/StaticBehaviour.h"

namespace Kelvarn {

/// Makes calls later, for code that has no running component of its own or whose component may be switched
/// off by then. A callback whose owner has been destroyed meanwhile is skipped.
class CoroutinesHolder final : public StaticBehaviour<CoroutinesHolder> {
public:
    RoutineHandle InvokeAfterDelay(float delay, Callback<> callback);
    RoutineHandle InvokeAfterRealDelay(float delay, Callback<> callback);
    RoutineHandle InvokeAfterEndOfFrame(Callback<> callback);
    RoutineHandle InvokeOnNextFrame(Callback<> callback);

    /// Reports a value each frame, evenly over that much game time, and last of all `to`.
    RoutineHandle AnimateValue(float from, float to, float duration, Callback<float> callback);

    /// Takes the place of the tween's own completion callback.
    RoutineHandle WaitForTween(Tween tween, Callback<> onFinish = {});

private:
    static Routine InvokeAfter(Wait wait, Callback<> callback);
    static Routine Animate(float from, float to, float duration, Callback<float> callback);
    Routine InvokeAfterTween(Tween tween, Callback<> onFinish);
};

}  // namespace Kelvarn
