#pragma once

#include "GameAssets/Scripts/Common/Basics.h"

namespace Kelvarn::inline Startup {

/// What a host calls, once it has set the engine up, to set the game going.
void StartGame();

/// Brings the services up in their fixed order, behind the loading screen, and then removes itself.
class EnterPoint final : public Component {
public:
    /// The template of the debug panel's controller, created in builds with cheats switched on.
    static constexpr const char* DebugMenuControllerPath = "DebugMenuController";

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnLoadingScreenShown();
};

}  // namespace Kelvarn::inline Startup
