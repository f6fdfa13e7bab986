#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"

namespace Engine {

struct PointerEvent {
    enum class Kind { Press, Move, Release };

    /// The mouse; each finger on a touch screen has a number of its own.
    static constexpr std::int64_t Mouse = -1;

    Kind kind;
    Vec2 position;  // In screen coordinates.
    std::int64_t finger = Mouse;
};

struct WheelEvent {
    float notches;  // Away from the player is positive.
};

struct KeyEvent {
    std::string name;  // As printed on the key: "U", "Escape".
    bool isDown;
};

struct FocusEvent {
    bool hasFocus;
};

using InputEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, FocusEvent>;

/// The mouse and the touch screen as one pointer, and the keys. What a host hands in takes effect at the
/// start of the next frame.
namespace Input {

/// Raised when the game gains or loses the focus.
extern constinit Event<bool> FocusChanged;

/// Raised for each step of the one pointer, and for the wheel. The canvases listen to these.
extern constinit Event<const PointerEvent&> PointerChanged;
extern constinit Event<float> WheelTurned;

/// In screen coordinates.
Vec2 PointerPosition();
bool IsPointerHeld();

/// In this frame. Both hold in the frame of a very short tap.
bool WasPointerPressed();
bool WasPointerReleased();
bool WasKeyPressed(std::string_view name);
bool WasKeyReleased(std::string_view name);

/// While `owner` exists, those five answer false. It is for an overlay that covers the game: its own widgets
/// keep touches from the canvases below, and this keeps them from scripts that ask.
void BlockPolling(Lifetime owner);

/// With multi-touch a further finger takes the pointer over. Without, it is ignored.
void SetMultiTouchEnabled(bool value);

void Queue(InputEvent event);

/// Applies what has been queued, in its order.
void BeginFrame();

}  // namespace Input

}  // namespace Engine
