/*
 * Runs a controller's states over time and writes the blended result to transforms and canvas
 * groups. Play and SetTrigger lead to Enter, which binds the channels on the first state and shows
 * the new pose at once. AdvanceAll then moves each running animator on: the rig's turns are
 * undone, the clips pose the objects, events are raised, and IKPass lets listeners bend the
 * result. Bindings, pose and fadingPose share the index order of the controller's channels.
 * Listeners may start another state in the midst of this, which statesEntered makes visible.
 */
#include "Engine/Animation/Animator.h"

#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Resources/ObjectLookup.h"
#include "Engine/UI/CanvasGroup.h"

namespace Engine {

const ComponentRegistration<Animator> registration;

void Animator::Describe(Fields& fields) {
    fields("controller", controller);
    fields("usesRealTime", usesRealTime);
    rig.Describe(fields);
}

void Animator::OnCreate() {
    // A state that was started before creation is kept.
    if (!state && !controller->InitialState().empty()) Play(controller->InitialState());
}

void Animator::Play(std::string_view stateName) {
    const State* const found = controller->Find(&State::name, stateName);
    if (!found) throw ScriptError(Format("{0} has no state \"{1}\"", controller->Path(), stateName));
    Enter(*found);
}

// A final state ignores triggers, though Play can still leave it. The trigger of the state that is
// already playing restarts it.
void Animator::SetTrigger(std::string_view trigger) {
    const State* const found = controller->Find(&State::trigger, trigger);
    if (found && !(state && state->isFinal)) Enter(*found);
}

// The map compares without making a string, so only a parameter's first value allocates its name.
void Animator::SetFloat(std::string_view parameter, float value) {
    const auto entry = parameters.find(parameter);
    (entry == parameters.end() ? parameters[std::string(parameter)] : entry->second) = value;
}

void Animator::AdvanceAll() {
    for (const Ref<Animator>& animator : Roster<Animator>::Snapshot()) {
        // Callbacks of an earlier animator can stop a later one, so each is checked when its turn
        // comes.
        if (animator->IsRunning()) RunGuarded("Animator", [&] { animator->Advance(); });
    }
}

void Animator::Enter(const State& next) {
    if (!state) Bind();
    // The pose must be copied before ShowPose overwrites it. It holds the values last shown, so a
    // state entered in the middle of a fade starts from that mixture; on the first state it is
    // neutral.
    fadingPose = pose;
    state = &next;
    ++statesEntered;
    cycles = 0;
    secondsInState = 0;
    isAtRest = false;
    // Turns left from the last IKPass go first. Otherwise a later Relax would lay their old
    // rotations over the new pose.
    rig.Relax();
    ShowPose();
}

// Must run once, before a clip has moved anything, because it records the current values as the
// rest pose. A target that is not found is logged and still gets an empty binding, which keeps the
// indices in step with the channels.
void Animator::Bind() {
    bindings.reserve(controller->Channels().size());
    pose.reserve(controller->Channels().size());
    for (const auto& [target, property] : controller->Channels()) {
        const ObjectLookup found = ObjectLookup::Around(Object(), Object(), target);
        Binding& binding = bindings.emplace_back();
        pose.push_back(AnimationClip::Neutral(property));
        if (!found.object) {
            Log::Error("{0} on {1}: {2}", controller->Path(), Object().Name(), found.problem);
        } else if (property == AnimationClip::Opacity) {
            binding.group = static_cast<CanvasGroup&>(found.object->FindOrAdd(TypeOf<CanvasGroup>()));
        } else {
            Transform& transform = found.object->GetTransform();
            binding.transform = transform;
            binding.rest =
                property == AnimationClip::Scale ? transform.LocalScale() : transform.LocalPosition();
            binding.restRotation = transform.LocalRotation();
        }
    }
}

void Animator::Advance() {
    const float seconds = usesRealTime ? Time::RealDelta() : Time::Delta();
    // While time stands still the rig's turns stay in place, so a paused figure keeps its bent
    // arms.
    if (seconds <= 0) return;
    // Needed even at rest, when no clip poses the bones anew: without it each frame's turns would
    // start from those of the frame before and pile up.
    rig.Relax();
    if (state && !isAtRest) AdvanceState(seconds);
    IKPass.Raise(rig);
}

// Both motions share one count of cycles, so they stay in phase whatever their lengths. Clips of 1
// and 2 seconds at share 0.5 take 1.5 seconds a cycle, so 0.15 seconds add 0.1. The leading clip
// decides on looping and events.
void Animator::AdvanceState(float seconds) {
    const Mix mix = CurrentMix();
    const AnimationClip& clip = mix.Leading();
    const double before = cycles;
    cycles += seconds / std::max(Lerp(mix.first.length, mix.second.length, mix.share), 1e-3f);
    secondsInState += seconds;

    const bool hasEnded = !clip.loops && cycles + Time::Tolerance >= 1;
    // Landing on exactly 1 shows the last pose and lets an event at the clip's very end come due.
    if (hasEnded) cycles = 1;
    // An ended clip goes on being shown until its fade is over. This is set before any listener
    // runs, because Enter clears it.
    isAtRest = hasEnded && secondsInState >= state->fade;
    ShowPose();

    const std::uint32_t entered = statesEntered;
    RaiseEvents(clip, before, cycles);
    // A state that a listener has started takes precedence over the successor.
    if (hasEnded && entered == statesEntered && !state->next.empty()) Play(state->next);
}

// Picks the two neighbours around the parameter, which counts as 0 until set. With motions at 0, 2
// and 6, the value 3 gives the second and third at share 0.25. The motions must be listed in
// rising order.
Animator::Mix Animator::CurrentMix() const {
    const std::vector<AnimationController::Motion>& motions = state->motions;
    if (motions.size() < 2) return {*motions.at(0).clip, *motions.at(0).clip, 0};

    const auto parameter = parameters.find(state->parameter);
    const float value = parameter == parameters.end() ? 0 : parameter->second;
    std::size_t second = 1;
    while (second + 1 < motions.size() && motions[second].at < value) ++second;
    return {*motions[second - 1].clip, *motions[second].clip,
            InverseLerp(motions[second - 1].at, motions[second].at, value)};
}

void Animator::ShowPose() {
    const Mix mix = CurrentMix();
    // A looping clip takes the fraction, 2.25 becoming 0.25. One that does not loop keeps 1, which
    // would otherwise wrap to its first pose.
    const auto phase = static_cast<float>(mix.Leading().loops ? cycles - std::floor(cycles) : cycles);
    std::ranges::fill(pose, Vec3());
    if (mix.share < 1) controller->AddPose(mix.first, phase * mix.first.length, 1 - mix.share, pose);
    if (mix.share > 0) controller->AddPose(mix.second, phase * mix.second.length, mix.share, pose);

    const std::vector<AnimationController::Channel>& channels = controller->Channels();
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        // A fade of 0 never gets here, so there is no division by zero.
        if (secondsInState < state->fade)
            pose[i] = Lerp(fadingPose[i], pose[i], secondsInState / state->fade);
        const Binding& binding = bindings[i];
        if (binding.group) binding.group->SetAlpha(pose[i].x);
        // Skips opacity channels and targets that were not found, which leaves only rotation for
        // the default case below.
        if (!binding.transform) continue;

        switch (channels[i].property) {
            case AnimationClip::Position: binding.transform->SetLocalPosition(binding.rest + pose[i]); break;
            case AnimationClip::Scale: binding.transform->SetLocalScale(binding.rest * pose[i]); break;
            default: binding.transform->SetLocalRotation(binding.restRotation * FromEuler(pose[i]));
        }
    }
}

// Raises what falls due after `from` and up to `to`, so an event on the border of two frames
// sounds once; a start at 0 also includes time 0. For a looping 2-second clip going from 0.9 to
// 1.2 cycles, an event at 0.2 seconds is due at 0.1, which is past, and at 1.1, which is raised.
void Animator::RaiseEvents(const AnimationClip& clip, double from, double to) {
    const std::uint32_t entered = statesEntered;
    const int lastCycle = clip.loops ? static_cast<int>(to) : 0;
    for (int cycle = clip.loops ? static_cast<int>(from) : 0; cycle <= lastCycle; ++cycle) {
        for (const AnimationClip::TimedEvent& event : clip.events) {
            const double due = cycle + static_cast<double>(event.time / clip.length);
            if (due > to || (due <= from && from > 0)) continue;
            for (std::size_t i = 0; i < Object().ComponentCount(); ++i) {
                const auto listener = Ref(Object().ComponentAt(i)).As<IAnimationListener>();
                if (listener) RunGuarded(event.name, [&] { listener->OnAnimationEvent(event.name); });
            }
            // A listener has started another state, which ends this one's events.
            if (entered != statesEntered) return;
        }
    }
}

}  // namespace Engine
