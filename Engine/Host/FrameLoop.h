#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/FunctionRef.h"

namespace Engine {

class DrawList;

/// The order of a frame. A host, be it the game's window, a test or a tool, calls Run once for each frame
/// and says how long that frame is: the engine never looks at a clock itself.
class FrameLoop {
public:
    /// `draw` is called when the frame is ready to be seen. Leaving it out changes nothing for the game.
    static void Run(
        double seconds, FunctionRef<void()> draw = [] {});

    /// Lists what the cameras and canvases show now.
    static void BuildPicture(DrawList& list);

    /// Has the next frame make this call before any script's hook. It is how a service answers later.
    static void Post(Callback<> callback);

private:
    static void Simulate();
};

}  // namespace Engine
