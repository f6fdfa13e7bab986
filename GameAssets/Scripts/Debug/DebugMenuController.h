#pragma once

#include "GameAssets/Scripts/Debug/DebugMenu.h"

namespace Kelvarn {

/// Opens the debug panel when a finger is held near the top of the screen, also while the game is paused.
/// It lives from the start-up on, in builds with cheats switched on.
class DebugMenuController final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    // Unscaled seconds.
    static constexpr float TimeToShowDebugMenu = 0.75f;
    // The lowest point of the band, as a share of the screen's height from its bottom.
    static constexpr float ViewportOffsetToShowDebugMenu = 0.8f;

    void OnCreate() override;
    void OnFrame() override;

    static bool IsPointerInBand();
    void Disarm();

    Ref<DebugMenu> debugMenu;
    float timer = 0;
    bool isPressed = false;
};

}  // namespace Kelvarn
