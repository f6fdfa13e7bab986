#pragma once

#include "GameAssets/Scripts/UI/ScreenUI.h"

namespace Kelvarn::inline UI::inline Screens {

/// Covers the start-up and every change of scene.
class LoadingScreenUI final : public ScreenUI {
public:
    bool BringToFront() const override { return true; }
};

}  // namespace Kelvarn::inline UI::inline Screens
