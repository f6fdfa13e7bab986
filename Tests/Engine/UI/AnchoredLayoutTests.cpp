#include "Engine/Rendering/Display.h"
#include "Engine/UI/Canvas.h"
#include "Tests/Support/ScreenTest.h"

namespace Tests {
namespace {

/// A crowd of rectangles that keep to their anchors, as damage numbers and markers do over the battle.
class AnchoredLayoutTest : public ScreenTest {
protected:
    static constexpr int CrowdSize = 40;

    void SetUp() override {
        std::string children;
        for (int i = 0; i < CrowdSize; ++i) {
            children += Format("{0}{name: Mark{1}, Rect: {anchor: BottomLeft, size: 10}, position: [{1}, 0]}",
                               i == 0 ? "" : ", ", i);
        }
        canvas = CreateCanvas("[{name: Crowd, Rect: {anchor: Top, size: [500, 300]}, children: [" + children +
                              "]}]");
    }

    std::string AreaOf(std::string_view name) const {
        const Area area = Named(canvas, name).Find<Rect>()->WorldArea();
        return Format("{0:F0} {1:F0} {2:F0} {3:F0}", area.min.x + 0.01, area.min.y + 0.01, area.max.x,
                      area.max.y);
    }

    /// How many rectangles take a place while the change is made and laid out, beyond those of a frame in
    /// which nothing changes.
    template <class Change>
    std::size_t PlacesFor(Change change) {
        const auto placesIn = [](auto step) {
            const std::size_t before = Rect::PlaceCount();
            step();
            RunFrames();
            return Rect::PlaceCount() - before;
        };
        const std::size_t quiet = placesIn([] {});
        return placesIn(change) - quiet;
    }

    Ref<SceneObject> canvas;
};

TEST_F(AnchoredLayoutTest, AChildThatChangesOrArrivesIsPlacedWithoutItsSiblings) {
    EXPECT_EQ(AreaOf("Crowd/Mark3"), "293 1620 303 1630");

    Ref<SceneObject> added;
    EXPECT_LE(PlacesFor([&] {
                  added = CreateFrom("{name: Added, Rect: {anchor: TopRight, size: 20}}",
                                     {.parent = Named(canvas, "Crowd")});
              }),
              2u);
    EXPECT_EQ(AreaOf("Crowd/Added"), "770 1900 790 1920");

    EXPECT_LE(PlacesFor([&] { Named(canvas, "Crowd/Mark5").Find<Rect>()->SetLength(Across, 30); }), 1u);
    EXPECT_EQ(AreaOf("Crowd/Mark5"), "295 1620 325 1630");
    EXPECT_EQ(AreaOf("Crowd/Mark6"), "296 1620 306 1630");

    // Going away, coming back and having been changed meanwhile.
    SceneObject& hidden = Named(canvas, "Crowd/Mark7");
    EXPECT_EQ(PlacesFor([&] { hidden.SetActive(false); }), 0u);
    hidden.Find<Rect>()->SetMargins({5, 0, 0, 0});
    RunFrames();
    EXPECT_LE(PlacesFor([&] { hidden.SetActive(true); }), 1u);
    EXPECT_EQ(AreaOf("Crowd/Mark7"), "302 1620 312 1630");
}

TEST_F(AnchoredLayoutTest, AParentOfAnotherSizePlacesEveryChildAgain) {
    Named(canvas, "Crowd/Mark9").Find<Rect>()->SetLength(Upward, 50);
    EXPECT_GE(PlacesFor([&] { Named(canvas, "Crowd").Find<Rect>()->SetLength(Upward, 400); }),
              static_cast<std::size_t>(CrowdSize));
    EXPECT_EQ(AreaOf("Crowd/Mark9"), "299 1520 309 1570");
    EXPECT_EQ(AreaOf("Crowd/Mark0"), "290 1520 300 1530");

    // A new display that leaves the parent as large moves it, and its children with it.
    Display::SetWindow({540, 1260});
    RunFrames();
    EXPECT_EQ(AreaOf("Crowd/Mark0"), "290 2120 300 2130");
}

TEST_F(AnchoredLayoutTest, AChildMovedToAnotherParentKeepsToItsNewAnchor) {
    SceneObject& mark = Named(canvas, "Crowd/Mark2");
    mark.SetParent(*canvas, Keep::Local);
    mark.Find<Rect>()->SetLength(Across, 40);
    RunFrames();
    EXPECT_EQ(AreaOf("Mark2"), "2 0 42 10");

    // Back where it came from, with another change on the way.
    mark.SetParent(Named(canvas, "Crowd"), Keep::Local);
    mark.Find<Rect>()->SetLength(Upward, 20);
    RunFrames();
    EXPECT_EQ(AreaOf("Crowd/Mark2"), "292 1620 332 1640");
}

}  // namespace
}  // namespace Tests
