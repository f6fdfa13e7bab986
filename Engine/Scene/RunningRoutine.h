#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "Engine/Scene/Routine.h"

namespace Engine {

/// The engine's side of a started routine: what it waits for and when to resume it. Routines resume in the
/// order in which they were started.
class RunningRoutine final : public Tracked {
public:
    /// Takes the routine over without running it yet. `ownerName` is for error messages.
    static RunningRoutine& Adopt(Routine routine, std::string_view ownerName);

    static void ResumeAllThatAreDue();
    static void ResumeAllAtEndOfFrame();
    static std::size_t Count();

    void Resume();
    void Stop();
    bool HasEnded() const { return hasEnded; }
    void BeginWait(Wait wait, std::function<bool()> until = nullptr);

private:
    RunningRoutine(Routine routine, std::string_view ownerName);

    void ResumeIfDue();
    bool IsDue();

    /// Runs script code, which may stop this very routine; the coroutine is then kept until it returns.
    template <class Function>
    void Execute(Function function);

    std::optional<Routine> routine;
    Wait::Kind waitKind = Wait::Kind::NextFrame;
    bool isExecuting = false;
    bool hasEnded = false;
    std::uint64_t waitBeganInFrame = 0;
    double dueTime = 0;
    std::function<bool()> condition;
    std::string_view ownerName;
};

}  // namespace Engine
