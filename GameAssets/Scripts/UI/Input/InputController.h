#pragma once

#include "Engine/UI/PointerRouter.h"
#include "GameAssets/Scripts/Common/Basics.h"

namespace Kelvarn::inline UI {

/// The invisible drag area of a stage. It turns a finger's sideways drag into a movement for each frame.
class InputController final : public Component, public IPointerHandler {
public:
    /// The finger's sideways movement in the last frame, in pixels of a screen 1920 wide; 0 once it is
    /// lifted.
    static inline float Horizontal = 0;
    static inline bool IsPressed = false;

private:
    void OnFrame() override;
    void OnDisable() override { Release(); }
    void OnPointerDown() override;
    void OnPointerUp() override { Release(); }

    static void Release();

    Vec3 lastMousePosition;
};

}  // namespace Kelvarn::inline UI
