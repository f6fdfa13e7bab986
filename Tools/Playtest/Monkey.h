#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Random.h"
#include "Engine/Scene/SceneObject.h"
#include "Tools/Playtest/ScriptedHost.h"

namespace Playtest {

/// Plays as a restless child would, through pointer events alone: mostly taps on whatever button is live,
/// now and then a tap anywhere, a drag, a pause, or a jump of the wall clock. After every action it looks
/// for what must never happen: an error in the log, a balance below zero in the save, or a dead end.
///
/// A button is live when it is active, interactable and the one a touch at its centre would reach (or, when
/// its centre is covered, a touch near its edges), or when it sits in a list that can be scrolled to it. A
/// dead end is a game in which, for DeadEndSeconds of real time after an action, no stage runs on (one that
/// is loaded, not over, and not frozen) and nothing is live to tap: no button, and no free place when a card
/// waits to be built.
class Monkey {
public:
    static constexpr double DeadEndSeconds = 10;

    struct Outcome {
        int actions = 0;                       // Done in this run, the one that found a fault included.
        std::vector<std::string> screensSeen;  // The screen classes, in the order first seen.
        std::optional<std::string> fault;      // Names the action, counted over all runs, and what was found.
    };

    /// `errors` is where the tool gathers the error-level log lines; the monkey only reads how many there
    /// are.
    Monkey(ScriptedHost& host, std::uint64_t seed, const std::vector<std::string>& errors);

    /// Acts that many times, or until a fault is found. A further run goes on from where this one stopped,
    /// with the same generator.
    Outcome Run(int count);

private:
    struct Target {
        Engine::Ref<Engine::SceneObject> object;
        std::optional<Engine::Vec2> point;  // Where to touch it, when not at its centre.
    };

    /// What a finger might tap: the buttons on active objects, and the free places while a card waits to be
    /// built.
    static std::vector<Engine::Ref<Engine::SceneObject>> Candidates();

    /// How to tap it, if it is live.
    static std::optional<Target> AsLive(const Engine::Ref<Engine::SceneObject>& object);
    static bool IsAnythingLive();
    static bool IsStageRunningOn();

    /// Performs one action and says what it was.
    std::string Act();
    std::string TapLiveTarget();
    std::string TapAnywhere();
    std::string Drag();
    std::string Pause();
    std::string JumpClock();

    Engine::Vec2 RandomPoint();
    float Between(float least, float most) { return choices.Range(least, most); }

    /// A fault found after the action, if any. A game with nothing live is watched for a while first.
    std::optional<std::string> Inspect();
    void NoteScreens();

    ScriptedHost& host;
    Engine::RandomGenerator choices;
    const std::vector<std::string>& errors;
    std::size_t errorsSeen = 0;
    int actionsDone = 0;
    std::vector<std::string> seenThisRun;
};

/// The first number below zero in a save's text, as "where: value", or nothing. Dates and other texts are
/// skipped; the place is the path of keys and list positions that leads to the number.
std::optional<std::string> FindNegativeNumber(std::string_view json);

}  // namespace Playtest
