#pragma once

#include "Engine/Rendering/Display.h"

namespace Kelvarn {

struct Constants {
    /// The screen in whose pixels the drag input is measured.
    static constexpr int ScreenReferenceWidth = 1920;
    static constexpr int ScreenReferenceHeight = 1080;

    /// Shots and beams leave and are hit-tested at this height above the ground, and a hit test reaches this
    /// far.
    static constexpr float ShotHeight = 0.625f;
    static constexpr float ShotReach = 100;

    static float ScreenWidthAspect() { return Engine::Display::Size().x / ScreenReferenceWidth; }
    static float ScreenHeightAspect() { return Engine::Display::Size().y / ScreenReferenceHeight; }
};

}  // namespace Kelvarn
