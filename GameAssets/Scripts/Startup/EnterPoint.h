#pragma once

#include "GameAssets/Scripts/Common/Basics.h"

namespace Kelvarn::inline Startup {

/// What a host calls, once it has set the engine up, to set the game going.
void StartGame();

/// Brings the services up in their fixed order, behind the loading screen, and then removes itself.
class EnterPoint final : public Component {
private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnLoadingScreenShown();
};

}  // namespace Kelvarn::inline Startup
