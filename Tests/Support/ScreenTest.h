#pragma once

#include <memory>

#include "Engine/Host/Window.h"
#include "Engine/Input/Input.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {

/// An engine test with a display of 108 by 192 pixels, a tenth of the canvas, that can be looked at through a
/// real graphics context and touched.
class ScreenTest : public EngineTest {
protected:
    ScreenTest();

    /// Creates a canvas with these children, a YAML list, and lays it out.
    Ref<SceneObject> CreateCanvas(std::string_view children);

    /// Draws, and returns the picture or one pixel's red, green and blue in 0..1.
    Bitmap Picture();
    Vec3 ColorAt(int x, int y);

    /// Each takes a frame; points are in canvas units.
    static void Press(Vec2 point);
    static void Move(Vec2 point);
    static void Release(Vec2 point);
    static void Tap(Vec2 point);

    DrawStatistics lastDrawn;

private:
    std::unique_ptr<Window> window;
};

inline const Vec3 Black{0, 0, 0};
inline const Vec3 Red{1, 0, 0};
inline const Vec3 Green{0, 1, 0};
inline const Vec3 Blue{0, 0, 1};

inline testing::Matcher<Vec3> Looks(Vec3 color) {
    return IsNear(color, 0.03f);
}

}  // namespace Tests
