#pragma once

#include "Engine/Input/Input.h"
#include "Engine/UI/Canvas.h"

namespace Engine {

class ScrollView;

/// A component that hears the touches on its object's graphics, and on those below it that have no nearer
/// handler.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;

    virtual void OnPointerDown() {}

    /// The pointer, still held, has left it, or has begun to scroll.
    virtual void OnPointerExit() {}

    /// Always follows a press, wherever the pointer is by then.
    virtual void OnPointerUp() {}

    /// Follows the release when that was over this handler and nothing has scrolled.
    virtual void OnPointerClick() {}

    /// For tools, which ask before they tap.
    virtual bool IsInteractable() const { return true; }
};

/// Turns the pointer's steps into the events of handlers and scroll views.
class PointerRouter final : public Tracked {
public:
    /// Who would hear a press at that point, or none.
    static Ref<IPointerHandler> HandlerAt(Vec2 screenPoint);

    /// Listens to Input from now on. The engine has the one router.
    PointerRouter();

private:
    void OnPointerChanged(const PointerEvent& event);
    void OnWheelTurned(float notches);
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release(Vec2 point);
    bool IsOverPressed(Vec2 point) const;
    void Send(void (IPointerHandler::*event)()) const;

    Ref<IPointerHandler> pressed;
    Ref<ScrollView> scrollView;

    /// A button shrinks under the finger; it must not slip out from under one that holds its edge.
    Canvas::Favourite pressedGraphic;
    Vec2 lastPoint;
    bool isOver = false;
    bool isScrolling = false;
};

}  // namespace Engine
