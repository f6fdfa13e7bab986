/*
 * Owns the started timelines and turns passing time into progress. AdvanceAll hands each its
 * delta, Seek splits the time into a loop and a share, and ProgressAt applies the ease before the
 * derived class shows the result. Ending a timeline only sets a flag; it stays in the list until
 * AdvanceAll has finished its round, so a callback that ends one does not free it on the spot.
 */
#include "Engine/Tweening/Timeline.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "Engine/Core/Immortal.h"
#include "Engine/Core/Time.h"

namespace Engine {

namespace {

std::vector<std::unique_ptr<Timeline>>& All() {
    return Immortal<std::vector<std::unique_ptr<Timeline>>>();
}

}  // namespace

Timeline& Timeline::Start(std::unique_ptr<Timeline> timeline) {
    return *All().emplace_back(std::move(timeline));
}

void Timeline::AdvanceAll() {
    auto& all = All();
    bool isAnyOver = false;
    // The count is taken first, so timelines started by callbacks wait for the next call. Going by
    // index allows the list to grow meanwhile.
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {
        Timeline& timeline = *all[i];
        if (!timeline.IsActive()) {
            timeline.Kill();
        } else if (!timeline.isDrivenBySequence) {
            timeline.Advance(timeline.usesRealTime ? Time::RealDelta() : Time::Delta());
        }
        isAnyOver |= timeline.hasEnded;
    }
    if (isAnyOver) std::erase_if(all, [](const auto& timeline) { return timeline->hasEnded; });
}

std::size_t Timeline::Count() {
    return std::ranges::count_if(All(), &Timeline::IsActive);
}

void Timeline::EndAllOf(Lifetime target, bool complete) {
    auto& all = All();
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {
        if (all[i]->target != target) continue;
        if (complete) {
            all[i]->Complete();
        } else {
            all[i]->Kill();
        }
    }
}

double Timeline::TotalLength() const {
    // A delay of 1 and 3 loops of 2 seconds make 7; the delay is not repeated.
    return loops == Endless ? std::numeric_limits<double>::infinity() : delay + double{duration} * loops;
}

void Timeline::Seek(double time) {
    if (!hasBegun) {
        if (time + Time::Tolerance < delay) return;
        hasBegun = true;
        Begin();
    }

    // Also keeps a zero duration out of the division below. The end is that of the last loop, so a
    // yoyo of 2 loops finishes at its start value.
    if (duration <= 0 || time + Time::Tolerance >= TotalLength())
        return Show(ProgressAt(std::max(loops - 1, 0), 1));

    // With a delay of 1 and a duration of 2, time 6 gives 2.5: loop 2 at share 0.5.
    const double loopsRun = std::max(time - delay, 0.0) / duration;
    const int loop = static_cast<int>(loopsRun);
    // Every loop reaches its end, even when no frame falls on it.
    if (loop > shownLoop) Show(ProgressAt(shownLoop, 1));
    // Also follows a seek backward, so that a rewound step counts its loops afresh.
    shownLoop = loop;
    // Showing the end of the loop before may have run a callback that ended this timeline.
    if (IsActive()) Show(ProgressAt(loop, static_cast<float>(loopsRun - loop)));
}

void Timeline::Kill() {
    hasEnded = true;
    OnEnded();
}

void Timeline::Complete() {
    if (!IsActive()) return;
    if (loops == Endless) return Kill();

    // Ended first, so that what it calls cannot complete it a second time.
    hasEnded = true;
    RunGuarded("Tween", [&] { Seek(TotalLength()); });
    // Comes before the callback, so a sequence's steps have ended by the time its onComplete runs.
    OnEnded();
    onComplete();
}

void Timeline::Advance(float seconds) {
    // Without passing time nothing is shown, so even a tween of no length waits.
    if (seconds <= 0) return;
    elapsed += seconds;
    if (elapsed + Time::Tolerance >= TotalLength()) return Complete();

    try {
        Seek(elapsed);
    } catch (const std::exception& error) {
        // The error stops here, so the other timelines still advance, and killing this one keeps
        // it from failing again in the next frame.
        ReportScriptError("Tween", error);
        Kill();
    }
}

float Timeline::ProgressAt(int loop, float share) const {
    switch (loopKind) {
        // In loop 1 a share of 0.25 is eased as 0.75, so the way back retraces the way there.
        case Loop::Yoyo: return Eased(ease, loop % 2 == 0 ? share : 1 - share);
        case Loop::Incremental: return static_cast<float>(loop) + Eased(ease, share);
        case Loop::Restart: break;
    }
    return Eased(ease, share);
}

}  // namespace Engine
