/*
 * Renders small canvases and checks the pixels, then tests the parsing of rich text and the
 * breaking of lines without drawing. Covered() finds the area that a colour takes up in the
 * picture, which has a tenth of the canvas units: 1080 by 1920 becomes 108 by 192, with its middle
 * at 54, 96. The sprites and styles that a case needs are written before its canvas is created.
 * Spelled() turns parsed letters back into plain text, so that tags and line breaks can be
 * compared as strings.
 */
#include "Engine/Rendering/Display.h"
#include "Engine/Tweening/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Label.h"
#include "Tests/Support/ScreenTest.h"

namespace Tests {
namespace {

class GraphicTest : public ScreenTest {
protected:
    /// The pixels that are mostly of a colour.
    Area Covered(Vec3 color) {
        const Bitmap picture = Picture();
        // Begins inside out, so the first matching pixel sets both corners. If no pixel matches,
        // it stays inside out and equals no expected area.
        Area area{Vec2(1e6f), Vec2(-1e6f)};
        for (int y = 0; y < picture.Size().y; ++y) {
            for (int x = 0; x < picture.Size().x; ++x) {
                // Lets slightly blended edge pixels count, but not those mixed half and half with
                // black, which are 0.5 away from a pure colour.
                if (glm::distance(Vec3(picture.At(x, y)) / 255.0f, color) > 0.4f) continue;
                // The upper corner is exclusive: a single pixel at 3, 4 gives {3, 4} to {4, 5}.
                area = {glm::min(area.min, Vec2(x, y)), glm::max(area.max, Vec2(x + 1, y + 1))};
            }
        }
        return area;
    }
};

TEST_F(GraphicTest, ASlicedSpriteKeepsItsCornersAndTakesItsColourFromItsPath) {
    // The green part leaves borders of 100 at the left, right and top and of 50 at the bottom.
    // Slicing keeps these while the middle stretches over the canvas: 10 to 108 - 10 = 98 across,
    // 5 to 192 - 10 = 182 upward.
    resources.Write("Frame.svg",
                    R"(<svg width="400" height="400"><rect width="400" height="400" fill="currentColor"/>
        <rect x="100" y="100" width="200" height="250" fill="#00ff00"/></svg>)");
    CreateCanvas(R"([{Image: {sprite: "Frame.svg@#ff0000", mode: Sliced}}])");

    EXPECT_TRUE((Covered(Green) == Area{{10, 5}, {98, 182}}));
    // A point in the left border, where currentColor has become the colour after the @.
    EXPECT_THAT(ColorAt(2, 96), Looks(Red));
}

TEST_F(GraphicTest, APngIsTintedAndFitsInItsOwnProportions) {
    ASSERT_EQ(Bitmap({200, 100}, Pixel(255, 255, 0, 255)).SavePng(resources.Path() / "Yellow.png"), "");
    // Yellow times cyan leaves green. A picture of 2 to 1 in a square of 400 becomes 400 by 200,
    // which is 40 by 20 pixels around the middle.
    CreateCanvas(R"([{Rect: {size: 400}, Image: {sprite: Yellow.png, color: "#00ffff"}}])");
    EXPECT_TRUE((Covered(Green) == Area{{34, 86}, {74, 106}}));
}

TEST_F(GraphicTest, MasksClipAndGroupsFadeButASortedCanvasEscapesTheMask) {
    const Ref<SceneObject> canvas = CreateCanvas(R"(
      - Rect: {size: 200}
        Mask: {}
        CanvasGroup: {}
        children:
          - {Rect: {size: 900}, Image: {color: "#ff0000"}}
          - {Rect: {size: 100}, position: [0, 500], Image: {color: "#00ff00"}, Canvas: {sortingOrder: 5}}
      - {Rect: {size: [fill, 300]}, position: [0, 500], Image: {color: "#0000ff"}})");
    // The red child is 900 wide, but the mask cuts it to its own 200, or 20 pixels.
    EXPECT_TRUE((Covered(Red) == Area{{44, 86}, {64, 106}}));
    // Lies 500 units above the middle, outside the mask and over the blue bar, which comes later
    // in the canvas; the sorting order lifts the green square above both.
    EXPECT_THAT(ColorAt(54, 146), Looks(Green));

    Tweens::Fade(*canvas->FindInChildren<CanvasGroup>(), 0, 1).SetEase(Ease::Linear);
    RunFor(0.5);
    EXPECT_THAT(ColorAt(54, 96), Looks(Red * 0.5f));
    // Half green over blue: a canvas of its own escapes the mask but still fades with the group.
    EXPECT_THAT(ColorAt(54, 146), Looks({0, 0.5f, 0.5f}));
}

TEST_F(GraphicTest, ALabelIsCentredOutlinedAndShrinksToFit) {
    Write("Style", R"({font: Fonts/Play-Bold.ttf, outlineColor: "#0000ff", outlineWidth: 0.1})");
    const auto canvas = CreateCanvas(
        R"([{Rect: {size: 800}, Label: {text: H, size: 400, minSize: 100, color: "#ff0000", style: Style}}])");
    const Area face = Covered(Red);
    EXPECT_THAT(Vec3(face.Center(), 0), IsNear({54, 96, 0}, 1));
    // The outline adds 0.1 * 400 = 40 units on each side, so 4 pixels above and 4 below.
    EXPECT_NEAR(Covered(Blue).Size().y - face.Size().y, 8, 2);

    // Seven letters do not fit at size 400, so the text shrinks until it fills the rectangle from
    // 14 to 94 pixels. The untagged letters keep the red of the label, and the tag wins for the
    // rest.
    canvas->FindInChildren<Label>()->SetText("HHHH<color=#00ff00>HHH</color>");
    EXPECT_NEAR(Covered(Red).min.x, 17, 3);
    EXPECT_NEAR(Covered(Green).max.x, 91, 3);
}

TEST_F(GraphicTest, ALabelTellsWhereItsLinesStandInItsRectangle) {
    Write("Style", "{font: Fonts/Play-Bold.ttf}");
    const auto canvas = CreateCanvas(R"(
      - {Rect: {size: [800, 400]}, Label: {text: HHH, size: 100, alignment: Left, color: "#ff0000", style: Style}})");
    const Label& label = *canvas->FindInChildren<Label>();
    const Area text = label.TextArea();
    // The left edge of the rectangle, 540 - 400, in canvas units and not relative to the label.
    EXPECT_FLOAT_EQ(text.min.x, 140);
    EXPECT_FLOAT_EQ(text.Size().x, label.PreferredWidth());
    EXPECT_FLOAT_EQ(text.Size().y, 100 * ShapedText::LineHeight);
    EXPECT_FLOAT_EQ(text.Center().y, 960);

    // The letters are drawn inside it; the picture is a tenth of the canvas, and counts from the top.
    const Area face = Covered(Red);
    // One pixel of slack for edges that fall between pixels.
    EXPECT_GE(face.min.x, text.min.x / 10 - 1);
    EXPECT_LE(face.max.x, text.max.x / 10 + 1);
    // The text is centred on 960, half of 1920, so the subtraction only swaps its upper and lower
    // edge.
    EXPECT_GE(face.min.y, (1920 - text.max.y) / 10 - 1);
    EXPECT_LE(face.max.y, (1920 - text.min.y) / 10 + 1);
}

TEST_F(GraphicTest, PicturesComeBackAfterTheAtlasHasStartedOver) {
    resources.Write("Square.svg",
                    R"(<svg width="100" height="100"><rect width="100" height="100" fill="#f00"/></svg>)");
    CreateCanvas(
        R"([{Rect: {size: 900}, Image: {sprite: Square.svg}}, {Label: {text: H, size: 600, color: "#00ff00"}}])");
    // Taking the areas also draws the canvas once, so the sprite and the letter have been in use
    // before the large pictures crowd in.
    const std::pair before(Covered(Red), Covered(Green));
    for (int i = 0; i < 7; ++i) Atlas::Shared().Add(Bitmap(glm::ivec2(Atlas::LargestPicture)));
    EXPECT_TRUE(std::pair(Covered(Red), Covered(Green)) == before);
}

/// Each letter as itself, a sprite as $, and whatever a tag has changed in capitals.
std::string Spelled(std::span<const RichLetter> letters) {
    std::string text;
    for (const RichLetter& letter : letters) {
        // Codes above 127 are replaced before the cast, so toupper() gets a value within its valid
        // range.
        const char plain = letter.sprite ? '$' : letter.code > 127 ? '#' : static_cast<char>(letter.code);
        text += letter.color || letter.scale != 1 ? static_cast<char>(std::toupper(plain)) : plain;
    }
    return text;
}

TEST_F(GraphicTest, TagsApplyAndThoseThatAreUnknownOrUnclosedStayAsText) {
    // The 1 passed to the parser below is the number of sprites, so sprite 0 exists and sprite 1
    // stays as text. In the second case each whole character becomes one letter, while each of the
    // three broken bytes becomes a question mark.
    const std::pair<const char*, const char*> cases[] = {
        {"a<size=75%>b<color=yellow>c</color></size>d<sprite=0>", "aBCd$"},
        {"é€𝄞 \xff\xe2\x82", "### ???"},
        {"<b>a</b> 1 < 2 > 0", "<b>a</b> 1 < 2 > 0"},
        {"<color=red>a", "<color=red>a"},
        {"<color=nothing>a</color>", "<color=nothing>a</color>"},
        {"<size=big>a</size><sprite=1><size=5", "<size=big>a</size><sprite=1><size=5"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(Spelled(ParseRichText(text, 1)), shown);
}

TEST_F(GraphicTest, LinesBreakAtSpacesAndInsideAWordOnlyWhenTheyMust) {
    const Font& font = *MediaFile::Load<Font>("Fonts/Play-Bold.ttf");
    // Shapes the text to a width of five and a half digits and ends each line with a bar, so an
    // empty line shows as a bar alone.
    const auto linesOf = [&](const char* text) {
        const ShapedText shaped = ShapedText::Shape(font, ParseRichText(text, 0), 5.5f * font.Advance('0'));
        std::string lines;
        for (const auto& line : shaped.lines)
            lines += Spelled(std::span(shaped.letters).subspan(line.begin, line.end - line.begin)) + '|';
        return lines;
    };
    // The space at which a line breaks belongs to neither line.
    EXPECT_EQ(linesOf("00 00 000\n\n0"), "00 00|000||0|");
    // Seven digits are too wide even for a line of their own, so the word is cut after the fifth.
    EXPECT_EQ(linesOf("0 0000000"), "0|00000|00|");
}

}  // namespace
}  // namespace Tests
