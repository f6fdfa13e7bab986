#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/AnimationController.h"
#include "Engine/Animation/Rig.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Roster.h"

namespace Engine {

class CanvasGroup;

/// A component that hears the events of the clips that an Animator on its object plays.
class IAnimationListener {
public:
    virtual ~IAnimationListener() = default;
    virtual void OnAnimationEvent(std::string_view name) = 0;
};

/// Plays the states of a controller on its object and those below it, be they a figure's bones or widgets.
/// Once a clip has ended it leaves them alone.
class Animator final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Starts a state from its beginning, also the one that is playing, and shows its first pose at once.
    void Play(std::string_view stateName);

    /// Plays the state that has this trigger, if there is one.
    void SetTrigger(std::string_view trigger);
    void SetFloat(std::string_view parameter, float value);

    /// Empty before any has played.
    std::string_view StateName() const { return state ? std::string_view(state->name) : ""; }

    /// Raised each frame after the clips have posed the figure.
    Event<Rig&> IKPass;

    static void AdvanceAll();

private:
    using State = AnimationController::State;

    /// The object that a channel moves, with the values that the template gave it.
    struct Binding {
        Ref<Transform> transform;
        Ref<CanvasGroup> group;
        Vec3 rest;
        Quat restRotation;
    };

    /// The one or two motions of the state that are playing, and the second one's share.
    struct Mix {
        const AnimationClip& first;
        const AnimationClip& second;
        float share;

        const AnimationClip& Leading() const { return share < 0.5f ? first : second; }
    };

    void OnCreate() override;
    void OnEnable() override { roster.Join(*this); }
    void OnDisable() override { roster.Leave(); }

    void Enter(const State& next);
    void Bind();
    void Advance();
    void AdvanceState(float seconds);
    Mix CurrentMix() const;
    void ShowPose();
    void RaiseEvents(const AnimationClip& clip, double from, double to);

    Ref<const AnimationController> controller;
    bool usesRealTime = false;
    Rig rig;

    const State* state = nullptr;
    std::uint32_t statesEntered = 0;
    double cycles = 0;  // How many times the state's clip has run through.
    float secondsInState = 0;
    bool isAtRest = false;
    std::map<std::string, float, std::less<>> parameters;
    std::vector<Binding> bindings;
    std::vector<Vec3> pose;
    std::vector<Vec3> fadingPose;
    Roster<Animator> roster;
};

}  // namespace Engine
