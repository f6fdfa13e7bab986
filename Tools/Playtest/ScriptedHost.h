#pragma once

#include <memory>
#include <stdexcept>

#include "Engine/Host/Window.h"
#include "Engine/Scene/SceneObject.h"
#include "Tools/Playtest/Options.h"

namespace Playtest {

/// Something that was asked of the tool cannot be done.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs the game in place of a player's machine: frames of 1/60 s as fast as they compute, a wall clock that
/// moves with them, one finger, and drawing only when asked. Points are pixels from the window's lower left.
class ScriptedHost {
public:
    /// Sets the machine up; the game is yet to be started. Throws StorageUnavailable.
    explicit ScriptedHost(const Options& options);
    ~ScriptedHost();

    void RunFrames(int count = 1);
    void Wait(double seconds);
    void MoveClock(double seconds);

    void Press(Engine::Vec2 point);
    void Move(Engine::Vec2 point);
    void Release();
    void Tap(Engine::Vec2 point);
    void HitKey(const std::string& name);

    /// Scrolls a widget into view and taps its centre. Refuses if something else would take the touch.
    void Tap(Engine::SceneObject& target);

    /// Whether a tap on an object's centre would reach it, as things stand.
    static bool CanReach(Engine::SceneObject& target);

    /// Where an object's centre is in the window; none for one in the world when there is no camera.
    static std::optional<Engine::Vec2> PointOf(Engine::SceneObject& object);

    Engine::DrawStatistics Draw();
    Engine::Bitmap TakePicture();

private:
    std::unique_ptr<Engine::Window> window;
    Engine::Vec2 finger;
};

}  // namespace Playtest
