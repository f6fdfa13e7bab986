/*
 * Owns all started routines in one list and resumes each when its wait is over. A resumed
 * coroutine runs to its next co_await, which calls BeginWait to record what it waits for;
 * ResumeIfDue checks that in later frames. Ended routines stay in the list until
 * ResumeAllAtEndOfFrame erases them, so indices hold during both walks.
 */
#include "Engine/Scene/RunningRoutine.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "Engine/Core/Immortal.h"
#include "Engine/Core/Time.h"

namespace Engine {

namespace {

std::vector<std::unique_ptr<RunningRoutine>>& All() {
    return Immortal<std::vector<std::unique_ptr<RunningRoutine>>>();
}

}  // namespace

RunningRoutine::RunningRoutine(Routine routine, std::string_view ownerName)
    : routine(std::move(routine)), ownerName(ownerName) {
    this->routine->coroutine.promise().running = this;
}

RunningRoutine& RunningRoutine::Adopt(Routine routine, std::string_view ownerName) {
    return *All().emplace_back(new RunningRoutine(std::move(routine), ownerName));
}

void RunningRoutine::ResumeAllThatAreDue() {
    auto& all = All();
    // Routines started during the walk are appended beyond the count and wait for the next one.
    for (std::size_t i = 0, count = all.size(); i < count; ++i) all[i]->ResumeIfDue();
}

void RunningRoutine::ResumeAllAtEndOfFrame() {
    auto& all = All();
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {
        if (all[i]->waitKind == Wait::Kind::EndOfFrame) all[i]->Resume();
    }
    std::erase_if(all, [](const auto& running) { return running->hasEnded; });
}

std::size_t RunningRoutine::Count() {
    return std::ranges::count_if(All(), [](const auto& running) { return !running->hasEnded; });
}

// While the function runs, Stop only sets hasEnded, since destroying a coroutine that is executing
// is undefined. The Stop at the end then releases it.
template <class Function>
void RunningRoutine::Execute(Function function) {
    isExecuting = true;
    try {
        function();
    } catch (const std::exception& error) {
        ReportScriptError(ownerName, error);
        hasEnded = true;
    }
    isExecuting = false;
    if (hasEnded || routine->coroutine.done()) Stop();
}

void RunningRoutine::Resume() {
    if (!hasEnded) Execute([&] { routine->coroutine.resume(); });
}

void RunningRoutine::Stop() {
    hasEnded = true;
    if (!isExecuting) routine.reset();
}

// With Seconds(0.1) due at 1.00 but noticed at 1.03 in a frame of 0.05, the frame began at 0.98,
// so the next wait counts from 1.00 and is due at 1.10, not 1.13. A due time older than the
// frame's start is not caught up.
void RunningRoutine::BeginWait(Wait wait, std::function<bool()> until) {
    const bool isGameTime = wait.kind == Wait::Kind::GameTime;
    const double now = isGameTime ? Time::Now() : Time::RealNow();
    const double frameStart = now - (isGameTime ? Time::Delta() : Time::RealDelta());

    // A wait that follows another counts from when that one was due, not from the frame that noticed. So a
    // routine keeps its beat, and a weapon its rate of fire, at any frame rate and game speed.
    const double start = wait.kind == waitKind ? std::max(dueTime, frameStart) : now;

    dueTime = start + wait.seconds;
    waitKind = wait.kind;
    waitBeganInFrame = Time::FrameNumber();
    // Also clears the condition of an earlier wait, which a plain NextFrame would otherwise go on
    // testing.
    if (until || condition) condition = std::move(until);
}

void RunningRoutine::ResumeIfDue() {
    // The frame check keeps even Seconds(0) from ending in the frame in which it began.
    if (!hasEnded && waitBeganInFrame != Time::FrameNumber() && IsDue()) Resume();
}

bool RunningRoutine::IsDue() {
    switch (waitKind) {
        case Wait::Kind::GameTime: return Time::Delta() > 0 && Time::Now() + Time::Tolerance >= dueTime;
        case Wait::Kind::RealTime: return Time::RealNow() + Time::Tolerance >= dueTime;
        case Wait::Kind::EndOfFrame: return false;
        case Wait::Kind::NextFrame: break;
    }
    bool holds = !condition;
    // If the condition throws, `holds` stays false; if it stops the routine, Resume does nothing.
    if (condition) Execute([&] { holds = condition(); });
    return holds;
}

}  // namespace Engine
