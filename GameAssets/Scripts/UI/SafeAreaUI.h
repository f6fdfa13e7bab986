#pragma once

#include "GameAssets/Scripts/Common/Basics.h"

namespace SafeAreaUI {

/// Keeps a rectangle that fills the screen clear of the display's notches and bars.
class SafeAreaUI final : public Engine::Widget {
private:
    void OnFirstFrame() override;
};

}  // namespace SafeAreaUI
