#pragma once

#include "Engine/Core/Callback.h"

namespace Engine {

/// The order of a frame. A host, be it the game's window, a test or a tool, calls Run once for each frame
/// and says how long that frame is: the engine never looks at a clock itself.
class FrameLoop {
public:
    static void Run(double seconds);

    /// Has the next frame make this call before any script's hook. It is how a service answers later.
    static void Post(Callback<> callback);

private:
    static void Simulate();
};

}  // namespace Engine
