/*
 * Follows one pointer from press to release and decides whether it taps a handler or drags a
 * scroll view. Press looks up both from the graphic under the pointer, Move may take the touch
 * from the handler and give it to the view, and Release ends it for whichever is left. The state
 * set by Press is shared by the later steps, and a cleared `pressed` makes Send do nothing.
 */
#include "Engine/UI/PointerRouter.h"

#include "Engine/UI/ScrollView.h"

namespace Engine {

namespace {

/// How far a finger may slide, in canvas units, before a tap becomes a drag.
constexpr float DragThreshold = 24;

/// The running T on the graphic's object or nearest above it.
template <class T>
Ref<T> NearestRunning(Ref<Graphic> graphic) {
    // Starts at the graphic's own object, so a button inside a scroll view is found before
    // anything around it. Components that are not running are passed over, and the search goes on
    // upward.
    for (Ref<SceneObject> object = graphic ? &graphic->Object() : nullptr; object;
         object = object->Parent()) {
        for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
            const Ref<T> found = Ref<Component>(object->ComponentAt(i)).As<T>();
            if (found && object->ComponentAt(i).IsRunning()) return found;
        }
    }
    return nullptr;
}

PointerRouter theRouter;

}  // namespace

PointerRouter::PointerRouter() {
    Input::PointerChanged.Add(this, &PointerRouter::OnPointerChanged);
    Input::WheelTurned.Add(this, &PointerRouter::OnWheelTurned);
}

Ref<IPointerHandler> PointerRouter::HandlerAt(Vec2 screenPoint) {
    return NearestRunning<IPointerHandler>(Canvas::GraphicAt(screenPoint));
}

void PointerRouter::OnPointerChanged(const PointerEvent& event) {
    switch (event.kind) {
        case PointerEvent::Kind::Press: return Press(event.position);
        case PointerEvent::Kind::Move: return Move(event.position);
        case PointerEvent::Kind::Release: return Release(event.position);
    }
}

void PointerRouter::OnWheelTurned(float notches) {
    // The wheel goes to the view under the pointer now, whatever is being pressed.
    const Ref<ScrollView> view = NearestRunning<ScrollView>(Canvas::GraphicAt(Input::PointerPosition()));
    if (view) view->TurnWheel(notches);
}

void PointerRouter::Press(Vec2 point) {
    const Ref<Graphic> graphic = Canvas::GraphicAt(point);
    pressed = NearestRunning<IPointerHandler>(graphic);
    scrollView = NearestRunning<ScrollView>(graphic);
    pressedGraphic = {graphic, graphic ? graphic->GetRect().WorldArea() : Area()};
    lastPoint = point;
    isOver = true;
    isScrolling = false;

    if (scrollView) scrollView->Hold();
    Send(&IPointerHandler::OnPointerDown);
}

void PointerRouter::Move(Vec2 point) {
    const Vec2 way = Canvas::FromScreen(point - lastPoint);
    // Until scrolling begins, `lastPoint` stays at the press, so slow slides add up. Moves to 10
    // and then 25 units from the press pass the threshold at the second, and the first Drag gets
    // all 25.
    if (scrollView && !isScrolling && glm::length(scrollView->AlongScrolling(way)) > DragThreshold) {
        isScrolling = true;
        // The handler hears the end of its press before it is forgotten, so it does not stay
        // pressed, and it gets no click on release.
        if (isOver) Send(&IPointerHandler::OnPointerExit);
        Send(&IPointerHandler::OnPointerUp);
        pressed = nullptr;
    }
    if (scrollView && isScrolling) {
        scrollView->Drag(way);
        lastPoint = point;
    }
    // The exit is sent only on the step from over to not over. Coming back sends nothing, but a
    // release there still clicks.
    if (pressed && std::exchange(isOver, IsOverPressed(point)) && !isOver)
        Send(&IPointerHandler::OnPointerExit);
}

void PointerRouter::Release(Vec2 point) {
    if (scrollView) scrollView->LetGo();
    // Decided before any event is sent, since a handler may change what lies under the point.
    const bool isClick = pressed && IsOverPressed(point);
    // Covers a release away from the handler with no move reported in between.
    if (isOver && !isClick) Send(&IPointerHandler::OnPointerExit);
    Send(&IPointerHandler::OnPointerUp);
    if (isClick) Send(&IPointerHandler::OnPointerClick);
    pressed = nullptr;
    scrollView = nullptr;
}

bool PointerRouter::IsOverPressed(Vec2 point) const {
    // Handlers are compared, not graphics, so sliding from a button's picture to its label still
    // counts as over it.
    return NearestRunning<IPointerHandler>(Canvas::GraphicAt(point, pressedGraphic)) == pressed;
}

void PointerRouter::Send(void (IPointerHandler::*event)()) const {
    if (pressed) RunGuarded("Pointer event", [&] { (*pressed.*event)(); });
}

}  // namespace Engine
