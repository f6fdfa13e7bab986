/*
 * Drives the game from a script: the constructor prepares storage, resources, random numbers,
 * clock and window size, and every later step goes through RunFrames, which moves the wall clock
 * and the frame loop together. Pointer and key events are queued and then given a frame to be
 * handled in. Callers speak in window pixels, while input and canvas count from the corner of the
 * display area, so points are converted on the way in and out.
 */
#include "Tools/Playtest/ScriptedHost.h"

#include <cmath>

#include "Engine/Core/Random.h"
#include "Engine/Host/Application.h"
#include "Engine/Host/FrameLoop.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Display.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/PointerRouter.h"
#include "Engine/UI/ScrollView.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"

namespace Playtest {

using namespace Engine;

namespace {

constexpr double FrameLength = 1.0 / 60;
constexpr int FramesOfATap = 3;

// With a display area that starts at (0, 60), the window point (100, 200) becomes (100, 140).
// PointOf adds the same corner back.
Vec2 ToScreen(Vec2 windowPoint) {
    return windowPoint - Display::AreaInWindow().min;
}

}  // namespace

ScriptedHost::ScriptedHost(const Options& options) {
    Preferences::Open(options.dataFolder);
    // The save is written once the preferences are open and before the game is started, so the
    // game finds it when it loads.
    if (options.progress) {
        Preferences::SetString(Kelvarn::SavesManager::PrefsKey, *options.progress);
        Preferences::Flush();
    }
    Application::MountResources();
    // Mounted after the game's own resources, whose files it is to hide.
    if (options.resourceFolder) Resources::Mount(*options.resourceFolder);
    Random.Seed(options.seed);
    WallClock::Set(options.clock);
    Display::SetWindow(options.windowSize);
}

ScriptedHost::~ScriptedHost() {
    Preferences::Close();
}

void ScriptedHost::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        // The clock moves first, so the frame already sees the new time.
        MoveClock(FrameLength);
        FrameLoop::Run(FrameLength);
    }
}

void ScriptedHost::Wait(double seconds) {
    // Rounds to whole frames: 0.1 s is 6 frames, and less than half a frame runs none.
    RunFrames(static_cast<int>(std::lround(seconds / FrameLength)));
}

void ScriptedHost::MoveClock(double seconds) {
    // Rounded to whole microseconds: a frame adds 16667, so 60 frames move the clock by 1.00002 s.
    WallClock::Set(WallClock::Now() + std::chrono::microseconds(std::llround(seconds * 1e6)));
}

void ScriptedHost::Press(Vec2 point) {
    finger = point;
    Input::Queue(PointerEvent{PointerEvent::Kind::Press, ToScreen(finger)});
    RunFrames();
}

void ScriptedHost::Move(Vec2 point) {
    finger = point;
    Input::Queue(PointerEvent{PointerEvent::Kind::Move, ToScreen(finger)});
    RunFrames();
}

void ScriptedHost::Release() {
    // Lifts the finger where the last Press or Move left it.
    Input::Queue(PointerEvent{PointerEvent::Kind::Release, ToScreen(finger)});
    RunFrames();
}

void ScriptedHost::Tap(Vec2 point) {
    Press(point);
    // Press and Release run a frame each, which leaves one of the three for holding still.
    RunFrames(FramesOfATap - 2);
    Release();
}

void ScriptedHost::HitKey(const std::string& name) {
    // Down and up get a frame each, so that the game sees the key held for one.
    for (const bool isDown : {true, false}) {
        Input::Queue(KeyEvent{name, isDown});
        RunFrames();
    }
}

void ScriptedHost::Tap(SceneObject& target) {
    if (!target.IsActive()) throw Refusal(Format("{0} is not active", target.Name()));

    // Has to come before PointOf, because scrolling changes where the centre is.
    if (const Ref<Rect> rect = target.Find<Rect>()) ScrollView::BringIntoViewInAll(*rect);

    const std::optional<Vec2> point = PointOf(target);
    if (!point) throw Refusal(Format("{0} is not on the screen", target.Name()));
    if (!CanReach(target)) {
        const Ref<Graphic> obstacle = Canvas::GraphicAt(ToScreen(*point));
        throw Refusal(Format("a touch on {0} would go to {1}", target.Name(),
                             obstacle ? obstacle->Object().Name() : "nothing"));
    }
    Tap(*point);
}

bool ScriptedHost::CanReach(SceneObject& target) {
    const std::optional<Vec2> point = PointOf(target);
    if (!point || !target.IsActive()) return false;
    // An object without a Rect is not looked up among the pointer handlers; its centre has only to
    // lie in the display area.
    if (!target.Find<Rect>()) return Display::AreaInWindow().Contains(*point);

    // A widget may hold its button, or be a part of one.
    const Ref<Component> handler = PointerRouter::HandlerAt(ToScreen(*point)).As<Component>();
    const Ref<IPointerHandler> own = target.FindInParents<IPointerHandler>();
    // The test for a handler comes first: with none at the point and none of the target's own, the
    // two nulls would otherwise compare equal.
    return handler && (handler->Object().IsWithin(target) || handler == own.As<Component>());
}

std::optional<Vec2> ScriptedHost::PointOf(SceneObject& object) {
    const Vec2 corner = Display::AreaInWindow().min;
    if (const Ref<Rect> rect = object.Find<Rect>())
        return Canvas::ToScreen({rect->WorldArea().Center(), 0}) + corner;
    if (const Ref<Camera> camera = Camera::Main())
        return camera->WorldToScreen(object.GetTransform().Position()) + corner;
    return std::nullopt;
}

DrawStatistics ScriptedHost::Draw() {
    // The window is made at the first drawing, so a run that draws nothing makes none.
    if (!window) window = Window::Offscreen();
    return window->Draw();
}

Bitmap ScriptedHost::TakePicture() {
    // Besides bringing the picture up to date, this makes sure that there is a window to read
    // from.
    Draw();
    return window->ReadPicture();
}

}  // namespace Playtest
