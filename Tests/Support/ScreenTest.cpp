/*
 * Gives a test a small window, pictures of what is drawn and a pointer. Each pointer method queues
 * one event and then runs frames, so its effect is there on return; a tap is a press and a release
 * with frames between them.
 */
#include "Tests/Support/ScreenTest.h"

#include "Engine/Rendering/Display.h"
#include "Engine/UI/Canvas.h"

namespace Tests {

namespace {

void Point(PointerEvent::Kind kind, Vec2 point) {
    Input::Queue(PointerEvent{kind, Canvas::ToScreen({point, 0})});
}

}  // namespace

ScreenTest::ScreenTest() {
    Display::SetWindow({108, 192});
}

Ref<SceneObject> ScreenTest::CreateCanvas(std::string_view children) {
    const Ref<SceneObject> canvas = CreateFrom(Format("Canvas: {}\nRaycaster: {}\nchildren: {0}", children));
    RunFrames();
    return canvas;
}

Bitmap ScreenTest::Picture() {
    // Made at the first picture, so a test that never looks needs no graphics context.
    if (!window) window = Window::Offscreen();
    lastDrawn = window->Draw();
    return window->ReadPicture();
}

Vec3 ScreenTest::ColorAt(int x, int y) {
    // Brings channels of 0 to 255 into 0..1.
    return Vec3(Picture().At(x, y)) / 255.0f;
}

void ScreenTest::Press(Vec2 point) {
    Point(PointerEvent::Kind::Press, point);
    RunFrames();
}

void ScreenTest::Move(Vec2 point) {
    Point(PointerEvent::Kind::Move, point);
    RunFrames();
}

void ScreenTest::Release(Vec2 point) {
    Point(PointerEvent::Kind::Release, point);
    RunFrames();
}

void ScreenTest::Tap(Vec2 point) {
    Press(point);
    Release(point);
}

}  // namespace Tests
