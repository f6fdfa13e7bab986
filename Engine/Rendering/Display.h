#pragma once

#include "Engine/Core/Math.h"

namespace Engine {

/// The part of the window that the game fills: all of it, less the bars at the sides of a window that is
/// wider than 9:16. Screen coordinates are pixels from that part's lower left corner.
class Display {
public:
    /// What screens are laid out for, in canvas units. A taller display is as many units wide, and higher.
    static constexpr Vec2 ReferenceSize{1080, 1920};

    /// `safeAreaInWindow` is what no notch or system bar covers.
    static void SetWindow(glm::ivec2 sizeInPixels, const Area& safeAreaInWindow);
    static void SetWindow(glm::ivec2 sizeInPixels) { SetWindow(sizeInPixels, {{}, sizeInPixels}); }

    static glm::ivec2 WindowSize() { return windowSize; }
    static Area AreaInWindow() { return areaInWindow; }
    static Vec2 Size() { return areaInWindow.Size(); }
    static Area SafeArea() { return safeArea; }

    static float PixelsPerUnit() { return Size().x / ReferenceSize.x; }
    static Vec2 SizeInUnits() { return Size() / PixelsPerUnit(); }

private:
    static inline glm::ivec2 windowSize{540, 960};
    static inline Area areaInWindow{{0, 0}, {540, 960}};
    static inline Area safeArea{{0, 0}, {540, 960}};
};

}  // namespace Engine
