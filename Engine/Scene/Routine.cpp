/*
 * Passes a coroutine's waits and its handle's calls on to the RunningRoutine, whose constructor
 * sets `running` before the body first runs.
 */
#include "Engine/Scene/Routine.h"

#include "Engine/Scene/RunningRoutine.h"

namespace Engine {

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    running->BeginWait(wait);
    return {};
}

void Routine::promise_type::WaitUntil(std::function<bool()> condition) {
    running->BeginWait(NextFrame(), std::move(condition));
}

bool RoutineHandle::IsRunning() const {
    return routine && !routine->HasEnded();
}

void RoutineHandle::Stop() const {
    if (routine) routine->Stop();
}

}  // namespace Engine
