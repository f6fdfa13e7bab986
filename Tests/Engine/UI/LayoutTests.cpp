/*
 * Builds canvases from text and checks where their rectangles come to stand, by anchors, by world
 * position and by rows, columns and grids. AreaOf() reads the area of a named rectangle as whole
 * numbers on a canvas 1080 units wide and, at first, 1920 high. Changes made by script take effect
 * in the next layout, so a case runs frames before it reads areas again. The last case counts
 * layouts instead, to show that small changes stay cheap.
 */
#include "Engine/Rendering/Display.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Slider.h"
#include "Tests/Support/ScreenTest.h"

namespace Tests {
namespace {

class LayoutTest : public ScreenTest {
protected:
    /// Left, bottom, right and top in whole canvas units.
    std::string AreaOf(std::string_view name) const {
        const Area area = Named(canvas, name).Find<Rect>()->WorldArea();
        // The lower corner is nudged up so that a tiny rounding error does not show: -0.001
        // becomes 0.009 and reads as 0.
        return Format("{0:F0} {1:F0} {2:F0} {3:F0}", area.min.x + 0.01, area.min.y + 0.01, area.max.x,
                      area.max.y);
    }

    Ref<SceneObject> canvas;
};

TEST_F(LayoutTest, RectanglesKeepToTheirAnchorsWhenTheDisplayChanges) {
    canvas = CreateCanvas(R"(
      - {name: Bar, Rect: {anchor: Top, size: [fill, 100], margins: [10, 20, 30, 0]}}
      - {name: Corner, Rect: {anchor: BottomRight, size: 50}, position: [-5, 5]}
      - {name: Holder, children: [{name: Middle, Rect: {size: [200, 100]}}]})");
    EXPECT_EQ(AreaOf("Bar"), "10 1800 1050 1900");
    EXPECT_EQ(AreaOf("Middle"), "440 910 640 1010");

    // The canvas stays 1080 wide, twice the window, and so becomes 2 * 1260 = 2520 high. What
    // hangs from the top moves up by 600, what is centred by 300, and the corner at the bottom
    // stays.
    Display::SetWindow({540, 1260});
    RunFrames();
    EXPECT_EQ(AreaOf("Bar"), "10 2400 1050 2500");
    EXPECT_EQ(AreaOf("Corner"), "1025 5 1075 55");
    EXPECT_EQ(AreaOf("Middle"), "440 1210 640 1310");
}

TEST_F(LayoutTest, APositionInTheWorldHoldsThroughCreationAndANewParent) {
    canvas = CreateCanvas("[{name: Row, Rect: {anchor: Top, size: 300}}]");
    // The position is that of the middle in the world, so it overrides the place that the anchor
    // would give: 100 and 200, with 10 to each side.
    const Ref<SceneObject> hint = CreateFrom("{name: Hint, Rect: {anchor: TopLeft, size: 20}}",
                                             {.parent = Named(canvas, "Row"), .position = Vec3(100, 200, 0)});
    RunFrames();
    EXPECT_EQ(AreaOf("Hint"), "90 190 110 210");

    // Without Keep::Local the object keeps its place in the world, also through the layout that
    // follows.
    hint->SetParent(*canvas);
    RunFrames();
    EXPECT_EQ(AreaOf("Hint"), "90 190 110 210");
}

TEST_F(LayoutTest, ATurnedRectangleMeetsOnlyTheAreasThatReachItself) {
    canvas = CreateCanvas("[{name: Bar, Rect: {size: [400, 40]}, rotation: [0, 0, 45]}]");
    const Rect& bar = *Named(canvas, "Bar").Find<Rect>();
    // About its middle at 540, 960 it runs up to the right; upright, it would reach 156 every way.
    EXPECT_TRUE(bar.Overlaps({{660, 1080}, {680, 1100}}));
    // Within the upright bounds of the bar but about 170 or more away from its long axis, of which
    // it covers 20 to each side.
    EXPECT_FALSE(bar.Overlaps({{660, 820}, {680, 840}}));
    // On the long axis but past its end: the nearest corner is about 226 from the middle, and the
    // bar reaches 200.
    EXPECT_FALSE(bar.Overlaps({{700, 1120}, {720, 1140}}));
}

TEST_F(LayoutTest, ARowSharesItsLeftoverAndFollowsItsChildren) {
    canvas = CreateCanvas(R"(
      - name: Row
        Rect: {anchor: BottomLeft, size: [1000, fit]}
        HorizontalLayout: {padding: 10, spacing: 20, alignment: Bottom}
        children:
          - {name: A, Rect: {size: [100, 80]}}
          - {name: B, Rect: {size: [fill, 40]}}
          - {name: C, LayoutElement: {weight: 3}}
          - {name: Free, Rect: {size: 10}, LayoutElement: {ignoresLayout: true}})");
    // Of 1000, the padding takes 20, the gaps 40 and A 100. The other 840 are shared 1 to 3, so B
    // gets 210 and C 630. The tallest child, A with 80, makes the row 100 high.
    EXPECT_EQ(AreaOf("A"), "10 10 110 90");
    EXPECT_EQ(AreaOf("B"), "130 10 340 50");
    EXPECT_EQ(AreaOf("C"), "360 10 990 90");
    // Takes no part in the row and so stays centred in its area of 1000 by 100.
    EXPECT_EQ(AreaOf("Free"), "495 45 505 55");

    Named(canvas, "C").SetActive(false);
    Named(canvas, "A").MoveToLastSibling();
    Named(canvas, "A").Find<Rect>()->SetLength(Upward, 180);
    RunFrames();
    EXPECT_EQ(AreaOf("Row"), "0 0 1000 200");
    // With C hidden there is one gap left and nobody to share with: 1000 - 20 - 20 - 100 = 860.
    EXPECT_EQ(AreaOf("B"), "10 10 870 50");

    Named(canvas, "Row").Find<LayoutGroup>()->SetEnabled(false);
    Named(canvas, "B").Destroy();
    RunFrames();
    // With the group off, A stays where the row last put it, although B no longer stands before
    // it.
    EXPECT_EQ(AreaOf("A"), "890 10 990 190");
}

TEST_F(LayoutTest, AColumnGrowsWithAGridAndAWrappingTextInsideIt) {
    canvas = CreateCanvas(R"(
      - name: Column
        Rect: {anchor: TopLeft, size: [340, fit]}
        VerticalLayout: {}
        children:
          - {name: Text, Rect: {size: [fill, fit]}, Label: {text: Short, size: 50, wraps: true}}
          - name: Grid
            Rect: {size: [fill, fit]}
            GridLayout: {cellSize: 100, spacing: 10}
            children: [{Rect: {}}, {Rect: {}}, {Rect: {}}, {name: Last, Rect: {}}])");
    // Three cells of 100 with gaps of 10 fit into 340 and leave 10 at each side, so the fourth
    // starts a second row. One line of text takes 60 and the grid 210: 1920 - 270 = 1650.
    EXPECT_EQ(AreaOf("Last"), "10 1650 110 1750");

    canvas->FindInChildren<Label>()->SetText("Two lines of text here");
    Named(canvas, "Grid").Child(0).Destroy();
    RunFrames();
    // Three cells are left in one row, with Last as the third, and the text now takes 120: 1920 -
    // 120 - 100 = 1700.
    EXPECT_EQ(AreaOf("Last"), "230 1700 330 1800");
    EXPECT_EQ(AreaOf("Column"), "0 1700 340 1920");
}

TEST_F(LayoutTest, OnlyWhatHasChangedIsLaidOutAgain) {
    canvas = CreateCanvas(R"(
      - {Rect: {size: 400}, Slider: {fill: Fill}, children: [{name: Fill, Rect: {}}]}
      - {VerticalLayout: {}, children: [{Rect: {size: 90}, Label: {text: "00:00"}}, {Rect: {size: 90}}]})");
    const std::size_t before = Rect::LayoutCount();
    canvas->FindInChildren<Label>()->SetText("00:01");
    RunFrames();
    // The label has a fixed size, so new text of any width leaves the layout alone.
    EXPECT_EQ(Rect::LayoutCount(), before);

    canvas->FindInChildren<Slider>()->SetValue(0.25f);
    RunFrames();
    // A quarter of the slider's 400, from its left edge at 340.
    EXPECT_EQ(AreaOf("Fill"), "340 760 440 1160");
    EXPECT_EQ(Rect::LayoutCount(), before + 2);
}

}  // namespace
}  // namespace Tests
