#include "GameAssets/Scripts/Tutorials/TutorialUIElement.h"
#include "GameAssets/Scripts/UI/Buttons/ButtonUI.h"
#include "GameAssets/Scripts/UI/ScreenUI.h"
#include "GameAssets/Scripts/UI/TutorialArrow.h"
#include "GameAssets/Scripts/UI/UIController.h"
#include "Tests/Support/GameTest.h"

namespace Tests {

namespace {

/// A full screen with one button in its middle, 300 by 120.
struct ArrowDrillUI final : ScreenUI {
    void Describe(Fields& fields) override { fields("go", go); }
    Ref<ButtonUI> go;
};

const ComponentRegistration<ArrowDrillUI> registration;

/// A label, as wide as its text, whose text stands about a point of the screen.
struct Text {
    Vec2 at;
    const char* text = "Normal Stage 1";
};

/// Whose arrow is put on the button: the game's own, or one of the test's, whose places from above are four
/// rooms of 100: over the middle of the button, far off the screen, and beyond its upper left and upper right
/// corners.
enum class ArrowOf { Game, Test };

class TutorialArrowTest : public GameTest {
protected:
    /// Starts with every tutorial done and shows the drill.
    void Open(ArrowOf arrow) {
        Write("Screens/ArrowDrillUI", R"(
            use: Templates/UI/Screen
            ArrowDrillUI: {go: Go}
            children:
              - {name: Go, Rect: {size: [300, 120]}, Image: {takesPointer: true}, ButtonUI: {}})");
        if (arrow == ArrowOf::Test) {
            Write("Templates/UI/TutorialArrow", R"(
                Rect: {}
                LayoutElement: {ignoresLayout: true}
                TutorialArrow:
                  fromUpArrow: FromUp
                  fromDownArrow: FromDown
                  fromUpPlaces: [Over, Beyond, Left, Right]
                children:
                  - name: FromUp
                    children:
                      - {name: Over, Rect: {anchor: Top, size: 100}, position: [0, 100]}
                      - {name: Beyond, Rect: {anchor: TopLeft, size: 100}, position: [-3000, 100]}
                      - {name: Left, Rect: {anchor: TopLeft, size: 100}, position: [-100, 100]}
                      - {name: Right, Rect: {anchor: TopRight, size: 100}, position: [100, 100]}
                  - {name: FromDown, Rect: {anchor: Bottom, size: 0}})");
        }
        Start(R"({"isFirstLevelCompleted":true,"tutorialsData":{"completedTutorials":[0,1,2,3,4]}})");
        host.Wait(3);
        drill = Global::UIController()->ShowScreen<ArrowDrillUI>();
        host.Wait(0.5);
    }

    Ref<SceneObject> AddText(const Text& text) {
        return CreateFrom(Format("{Rect: {size: fit}, Label: {text: {0}, size: 30}}", text.text),
                          {.parent = Ref<SceneObject>(drill->Object()), .position = Vec3(text.at, 0)});
    }

    /// Puts the button in focus, as a tutorial's step does.
    void Focus() {
        element.emplace(*drill, drill->go->Object(), false);
        host.RunFrames();
    }

    Ref<TutorialArrow> Arrow() const { return drill->go->Object().FindInChildren<TutorialArrow>(); }

    /// The name of the place from above that shows, or "several".
    std::string Shown() const {
        std::string shown;
        SceneObject& fromUp = Named(Arrow()->Object(), "FromUp");
        for (std::size_t i = 0; i < fromUp.ChildCount(); ++i) {
            if (!fromUp.Child(i).IsActiveSelf()) continue;
            shown = shown.empty() ? fromUp.Child(i).Name() : "several";
        }
        return shown;
    }

    Ref<ArrowDrillUI> drill;
    std::optional<TutorialUIElement> element;
};

// The button spans 390 to 690 across and 900 to 1020 upward; the places from above start at 1020.
TEST_F(TutorialArrowTest, AnArrowStandsAtTheFirstOfItsPlacesThatMeetsNoTextAndLiesOnTheScreen) {
    struct Case {
        const char* what;
        std::vector<Text> texts;
        std::string place;
    };
    const Case cases[] = {
        {"nothing near", {{.at = {540, 1300}}, {.at = {540, 800}}}, "Over"},
        {"a title just above the button", {{.at = {540, 1050}}}, "Left"},
        {"and a caption by its upper left corner",
         {{.at = {540, 1050}}, {.at = {340, 1110}, .text = "Clear"}},
         "Right"},
        {"text everywhere", {{.at = {540, 1050}}, {.at = {340, 1110}}, {.at = {740, 1110}}}, "Over"},
    };
    Open(ArrowOf::Test);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        std::vector<Ref<SceneObject>> added;
        for (const Text& text : test.texts) added.push_back(AddText(text));
        Focus();
        EXPECT_EQ(Shown(), test.place);
        element->Dispose();
        for (const Ref<SceneObject>& text : added) text->Destroy();
        host.RunFrames();
    }
}

TEST_F(TutorialArrowTest, AnArrowMovesOffTextThatComesUnderItAndBackWhenItGoes) {
    Open(ArrowOf::Test);
    Focus();
    EXPECT_EQ(Shown(), "Over");

    const Ref<SceneObject> title = AddText({.at = {540, 1050}});
    host.RunFrames();
    EXPECT_EQ(Shown(), "Left");

    title->Destroy();
    host.RunFrames(2);
    EXPECT_EQ(Shown(), "Over");
}

TEST_F(TutorialArrowTest, TheGamesArrowHidesNoTextNearItsButtonAsItNodsAndStaysOnTheScreen) {
    struct Case {
        const char* what;
        Vec2 button;  // The middle of the button.
        std::vector<Text> texts;
    };
    const Case cases[] = {
        {"a title just above", {540, 960}, {{.at = {540, 1050}}}},
        {"a hint across the screen, a little above",
         {540, 960},
         {{.at = {540, 1110}, .text = "Three alike items of one rarity make one of the next rarity"}}},
        {"at the left edge, under a caption", {160, 960}, {{.at = {200, 1050}, .text = "Clear"}}},
        {"at the right edge, under a caption", {920, 960}, {{.at = {880, 1050}, .text = "Clear"}}},
    };
    Open(ArrowOf::Game);
    const Area screen = drill->Object().Find<Rect>()->WorldArea();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        drill->go->GetTransform().SetPosition(Vec3(test.button, 0));
        std::vector<Ref<SceneObject>> added;
        for (const Text& text : test.texts) added.push_back(AddText(text));
        Focus();
        const Area button = drill->go->Object().Find<Rect>()->WorldArea();
        // One whole nod.
        for (int frame = 0; frame < 50 && !HasFailure(); ++frame) {
            const std::vector<Ref<Image>> shown = Arrow()->Object().FindAllInChildren<Image>();
            ASSERT_EQ(shown.size(), 1u);
            const Rect& pointer = shown.front()->GetRect();
            EXPECT_TRUE(screen.Contains(pointer.WorldArea()));
            EXPECT_TRUE(pointer.Overlaps(button.Grown(60))) << "it stands by the button";
            for (const Ref<SceneObject>& text : added)
                EXPECT_FALSE(pointer.Overlaps(text->Find<Label>()->TextArea())) << "frame " << frame;
            host.RunFrames();
        }
        element->Dispose();
        for (const Ref<SceneObject>& text : added) text->Destroy();
        host.RunFrames();
    }
}

}  // namespace

}  // namespace Tests
