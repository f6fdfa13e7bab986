#pragma once

#include "Engine/Tweening/Tween.h"

namespace Engine {

/// Plays tweens one after another or side by side, as one tween. Each keeps its own ease, delay, loops and
/// callback, but runs on the sequence's clock and ends with it. The sequence's own ease is linear; it can
/// loop by restarting or as a yoyo.
///
///     Sequence(this).Append(grow).Join(rise).AppendInterval(2).Append(fade).UseRealTime();
class Sequence : public Tween {
public:
    explicit Sequence(Lifetime owner);

    /// Starts when all that came before has ended. An endless tween cannot be part of a sequence.
    Sequence Append(const Tween& tween) const;

    /// Starts together with the tween last appended.
    Sequence Join(const Tween& tween) const;

    Sequence AppendInterval(float seconds) const;
};

}  // namespace Engine
