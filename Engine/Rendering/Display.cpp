/*
 * Fits the game's area into the window and expresses the safe area relative to that area's lower
 * left corner.
 */
#include "Engine/Rendering/Display.h"

#include <cmath>

namespace Engine {

void Display::SetWindow(glm::ivec2 sizeInPixels, const Area& safeAreaInWindow) {
    windowSize = glm::max(sizeInPixels, 1);
    const Vec2 window = windowSize;
    // A window of 1920 by 1080 gets a width of 608, from 607.5, and a left bar of 656; one of 540
    // by 1200 gets no bars.
    const float width = std::min(window.x, std::ceil(window.y * ReferenceSize.x / ReferenceSize.y));
    const float bar = std::floor((window.x - width) / 2);
    areaInWindow = {{bar, 0}, {bar + width, window.y}};

    const Area safe = safeAreaInWindow.Intersection(areaInWindow);
    safeArea = {safe.min - areaInWindow.min, safe.max - areaInWindow.min};
}

}  // namespace Engine
