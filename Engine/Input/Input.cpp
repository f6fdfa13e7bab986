/*
 * Merges the mouse and the fingers into one pointer and remembers what happened in the present
 * frame. Queue only stores events; BeginFrame clears the last frame's marks and then passes each
 * event to the Apply for its kind. Pointer events that are let through reach Step, which updates
 * the shared State and raises PointerChanged. Scripts can listen to the events or ask for the
 * State.
 */
#include "Engine/Input/Input.h"

#include <algorithm>
#include <optional>

#include "Engine/Core/Immortal.h"

namespace Engine::Input {

namespace {

struct State {
    std::vector<InputEvent> queue;
    std::vector<KeyEvent> keysOfThisFrame;
    Vec2 position;
    // The finger or mouse that holds the pointer down; empty while nothing does.
    std::optional<std::int64_t> heldBy;
    bool wasPressed = false;
    bool wasReleased = false;
    bool isMultiTouchEnabled = true;
    Lifetime pollingBlocker;
};

State& TheState() {
    return Immortal<State>();
}

void Step(PointerEvent::Kind kind, Vec2 position, std::int64_t finger) {
    State& state = TheState();
    // The State changes before the event is raised, so listeners that ask for it see this step
    // already done.
    state.position = position;
    if (kind == PointerEvent::Kind::Press) {
        state.heldBy = finger;
        state.wasPressed = true;
    } else if (kind == PointerEvent::Kind::Release) {
        state.heldBy.reset();
        state.wasReleased = true;
    }
    PointerChanged.Raise({kind, position, finger});
}

/// Lets go far off the screen, so that the touch that is cut short clicks nothing.
void Abandon() {
    // Step overwrites the position with the far-off one, so the real one is kept here and put back
    // afterwards.
    const Vec2 position = TheState().position;
    if (TheState().heldBy) Step(PointerEvent::Kind::Release, Vec2(-1e6f), *TheState().heldBy);
    TheState().position = position;
}

void Apply(const PointerEvent& event) {
    const State& state = TheState();
    // Say finger 1 holds the pointer and finger 2 presses. With multi-touch, Abandon releases 1
    // and then 2 takes over; when 1 is really lifted later, that release is ignored, because
    // heldBy is 2.
    const bool isHeldByAnother = state.heldBy && state.heldBy != event.finger;
    switch (event.kind) {
        case PointerEvent::Kind::Press:
            if (isHeldByAnother && !state.isMultiTouchEnabled) return;
            Abandon();
            break;
        case PointerEvent::Kind::Move:
            // Moves pass while nothing is held, as when the mouse hovers.
            if (isHeldByAnother) return;
            break;
        case PointerEvent::Kind::Release:
            if (state.heldBy != event.finger) return;
            break;
    }
    Step(event.kind, event.position, event.finger);
}

void Apply(const WheelEvent& event) {
    WheelTurned.Raise(event.notches);
}

void Apply(const KeyEvent& event) {
    TheState().keysOfThisFrame.push_back(event);
}

void Apply(const FocusEvent& event) {
    // The real release may never arrive once the focus is gone, so the pointer is let go before
    // listeners hear of it.
    if (!event.hasFocus) Abandon();
    FocusChanged.Raise(event.hasFocus);
}

bool MayPoll() {
    return !TheState().pollingBlocker.IsAlive();
}

bool HadKey(std::string_view name, bool isDown) {
    return std::ranges::any_of(TheState().keysOfThisFrame,
                               [&](const KeyEvent& key) { return key.name == name && key.isDown == isDown; });
}

}  // namespace

constinit Event<bool> FocusChanged;
constinit Event<const PointerEvent&> PointerChanged;
constinit Event<float> WheelTurned;

Vec2 PointerPosition() {
    return TheState().position;
}

bool IsPointerHeld() {
    return MayPoll() && TheState().heldBy.has_value();
}

bool WasPointerPressed() {
    return MayPoll() && TheState().wasPressed;
}

bool WasPointerReleased() {
    return MayPoll() && TheState().wasReleased;
}

bool WasKeyPressed(std::string_view name) {
    return MayPoll() && HadKey(name, true);
}

bool WasKeyReleased(std::string_view name) {
    return MayPoll() && HadKey(name, false);
}

void BlockPolling(Lifetime owner) {
    // There is one blocker at a time: a new owner replaces the one before, even if that one still
    // exists.
    TheState().pollingBlocker = owner;
}

void SetMultiTouchEnabled(bool value) {
    TheState().isMultiTouchEnabled = value;
}

void Queue(InputEvent event) {
    TheState().queue.push_back(std::move(event));
}

void BeginFrame() {
    State& state = TheState();
    state.wasPressed = state.wasReleased = false;
    state.keysOfThisFrame.clear();
    // The queue is emptied before the loop, so an event that a listener queues meanwhile waits for
    // the next frame and does not disturb the iteration.
    for (const InputEvent& event : std::exchange(state.queue, {})) {
        std::visit([](const auto& each) { Apply(each); }, event);
    }
}

}  // namespace Engine::Input
