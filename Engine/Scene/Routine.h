#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "Engine/Core/Ref.h"

namespace Engine {

class RunningRoutine;

/// What a routine can co_await. None of these ends in the frame in which it began, except EndOfFrame.
struct Wait {
    enum class Kind { GameTime, RealTime, NextFrame, EndOfFrame };

    Kind kind;
    float seconds;
};

/// Game time, which stands still during a pause.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::GameTime, seconds};
}

inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, seconds};
}

inline Wait NextFrame() {
    return {Wait::Kind::NextFrame, 0};
}

/// After this frame has been drawn.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0};
}

/// Waits for a condition, testing it at once and then once a frame.
template <class Condition>
struct Until {
    // g++ 12 can destroy the captures of a lambda inside a co_await expression twice.
    static_assert(std::is_trivially_destructible_v<Condition>, "Capture by reference here");

    explicit Until(Condition condition) : condition(condition) {}

    Condition condition;
};

/// Timed behaviour written as a coroutine, to be handed to Component::StartRoutine. Write it as a member
/// function with parameters by value: the captures of a lambda would be gone after the first wait.
///
///     Routine Turret::FireVolleys() {
///         while (true) {
///             co_await Seconds(fireRate);
///             Fire();
///         }
///     }
class [[nodiscard]] Routine {
public:
    class promise_type {
    public:
        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::suspend_always await_transform(Wait wait);

        template <class Condition>
        auto await_transform(Until<Condition> until) {
            const bool holds = until.condition();
            if (!holds) WaitUntil(until.condition);
            return SuspendUnless{{}, holds};
        }

    private:
        friend class RunningRoutine;

        struct SuspendUnless : std::suspend_always {
            bool isReady;
            bool await_ready() const noexcept { return isReady; }
        };

        void WaitUntil(std::function<bool()> condition);

        RunningRoutine* running = nullptr;
    };

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    ~Routine() {
        if (coroutine) coroutine.destroy();
    }

private:
    friend class RunningRoutine;
    using Coroutine = std::coroutine_handle<promise_type>;

    explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

/// A started routine. Stopping one that has ended, or none, does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RunningRoutine> routine) : routine(routine) {}

    bool IsRunning() const;

    /// A routine that stops itself goes on to its next wait and ends there.
    void Stop() const;

private:
    Ref<RunningRoutine> routine;
};

}  // namespace Engine
