#pragma once

#include "Engine/Rendering/Display.h"

namespace Kelvarn {

struct Constants {
    /// The screen in whose pixels the drag input is measured.
    static constexpr int ScreenReferenceWidth = 1920;
    static constexpr int ScreenReferenceHeight = 1080;

    static float ScreenWidthAspect() { return Engine::Display::Size().x / ScreenReferenceWidth; }
    static float ScreenHeightAspect() { return Engine::Display::Size().y / ScreenReferenceHeight; }
};

}  // namespace Kelvarn
