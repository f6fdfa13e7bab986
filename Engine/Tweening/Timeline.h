#pragma once

#include <memory>

#include "Engine/Core/Callback.h"
#include "Engine/Tweening/Ease.h"

namespace Engine {

/// What a tween does when it has run its length and has loops left.
enum class Loop {
    Restart,
    /// Runs every second loop backward.
    Yoyo,
    /// Goes on from the end by the same amount again.
    Incremental,
};

/// The count of loops that never ends.
inline constexpr int Endless = -1;

/// The engine's side of a tween: it turns passing time into progress, which a derived class shows.
/// Scripts hold a Tween instead.
class Timeline : public Tracked {
public:
    /// Lets a timeline run from now on. It is freed some time after it has ended or its target is gone.
    static Timeline& Start(std::unique_ptr<Timeline> timeline);

    static void AdvanceAll();
    static std::size_t Count();

    /// Ends the timelines that a target has now; those that their callbacks start are left alone.
    static void EndAllOf(Lifetime target, bool complete);

    bool IsActive() const { return !hasEnded && target.IsAlive(); }

    /// With the delay and all loops; infinite for an endless one.
    double TotalLength() const;

    /// Shows the state at that time after its start.
    void Seek(double time);

    void Kill();

    /// Jumps to the end and calls onComplete. An endless timeline has no end and is just killed.
    void Complete();

    Ease ease = Ease::OutQuad;
    Loop loopKind = Loop::Restart;
    int loops = 1;
    float delay = 0;
    bool usesRealTime = false;
    bool isDrivenBySequence = false;
    Callback<> onComplete;

protected:
    Timeline(Lifetime target, float duration) : duration(duration), target(target) {}

    /// The delay is over: take the start value.
    virtual void Begin() {}

    /// 0 is the start and 1 the end; overshooting eases and incremental loops go beyond.
    virtual void Show(float progress) = 0;

    virtual void OnEnded() {}

    float duration;

private:
    void Advance(float seconds);
    float ProgressAt(int loop, float share) const;

    Lifetime target;
    double elapsed = 0;
    int shownLoop = 0;
    bool hasBegun = false;
    bool hasEnded = false;
};

}  // namespace Engine
