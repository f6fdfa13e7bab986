/*
 * Runs several timelines as one, by turning its own progress back into a time and seeking the
 * steps to their part of it. Appending moves a start mark to the end of what is there, and joining
 * places a step at that mark. Show first takes back steps when time has run backward, then plays
 * the steps in the order they were added. Joined timelines are flagged so that AdvanceAll does not
 * advance them as well.
 */
#include "Engine/Tweening/Sequence.h"

#include <algorithm>
#include <vector>

#include "Engine/Core/Time.h"

namespace Engine {

namespace {

class SequenceTimeline final : public Timeline {
public:
    // Show reads progress as a share of the duration, so another ease would bend the clock of the
    // steps.
    explicit SequenceTimeline(Lifetime owner) : Timeline(owner, 0) { ease = Ease::Linear; }

    void AppendInterval(float seconds) {
        // With 1 second so far, an interval of 2 puts the mark at 1 and the duration at 3: a Join
        // right after it starts at 1, an Append at 3.
        lastStart = duration;
        duration += seconds;
    }

    void Join(Timeline& timeline) {
        if (timeline.loops == Endless) throw ScriptError("an endless tween cannot be part of a sequence");
        timeline.isDrivenBySequence = true;
        // The end is worked out once, so a delay or loop count set on the tween after joining does
        // not move it.
        steps.push_back({timeline, lastStart, lastStart + static_cast<float>(timeline.TotalLength())});
        duration = std::max(duration, steps.back().end);
    }

private:
    enum class Phase { Ahead, Running, Done };

    struct Step {
        Ref<Timeline> timeline;
        float start;
        float end;
        Phase phase = Phase::Ahead;

        bool IsActive() const { return timeline && timeline->IsActive(); }
    };

    void Show(float progress) override {
        const float time = progress * duration;
        if (time < shownTime) Rewind(time);
        shownTime = time;
        // By index, since a step's callback may add steps.
        for (std::size_t i = 0; i < steps.size(); ++i) Play(steps[i], time);
    }

    /// Takes back the steps that now lie ahead again, the last first, so that the earliest start value holds.
    void Rewind(float time) {
        for (std::size_t i = steps.size(); i-- > 0;) {
            Step& step = steps[i];
            // Steps whose end still lies behind the new time stay Done, so their callbacks do not
            // come again.
            if (step.phase == Phase::Ahead || time + Time::Tolerance >= step.end || !step.IsActive())
                continue;
            step.phase = time < step.start ? Phase::Ahead : Phase::Running;
            // A step that has begun goes back to the start value it took the first time, as Begin
            // is not called again.
            if (step.phase == Phase::Ahead) step.timeline->Seek(0);
        }
    }

    static void Play(Step& step, float time) {
        if (step.phase == Phase::Done || time + Time::Tolerance < step.start || !step.IsActive()) return;

        const bool isDone = time + Time::Tolerance >= step.end;
        step.phase = isDone ? Phase::Done : Phase::Running;
        // Fetched before the calls below, since a callback may add steps and so move the vector
        // that `step` lies in.
        Timeline& timeline = *step.timeline;
        timeline.Seek(isDone ? timeline.TotalLength() : time - step.start);
        // Seek leaves the callback to its caller. The step stays active, so that a looping
        // sequence can rewind and play it again, callback included.
        if (isDone && timeline.IsActive()) timeline.onComplete();
    }

    void OnEnded() override {
        // Playing a step to its end does not end its timeline. This does, and AdvanceAll can then
        // free it.
        for (const Step& step : steps) {
            if (step.timeline) step.timeline->Kill();
        }
    }

    std::vector<Step> steps;
    float lastStart = 0;
    float shownTime = 0;
};

}  // namespace

Sequence::Sequence(Lifetime owner) : Tween(Timeline::Start(std::make_unique<SequenceTimeline>(owner))) {}

Sequence Sequence::Append(const Tween& tween) const {
    // The empty interval only moves the mark to the present end, where Join then places the tween.
    return AppendInterval(0).Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    if (IsActive() && tween.IsActive()) timeline.As<SequenceTimeline>()->Join(*tween.timeline);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (IsActive()) timeline.As<SequenceTimeline>()->AppendInterval(seconds);
    return *this;
}

}  // namespace Engine
