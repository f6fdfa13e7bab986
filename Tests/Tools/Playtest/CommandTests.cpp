/*
 * Sends command lines to Playtest::Commands within the test's own process and compares the JSON it
 * answers. A small Shop with a label, a slider and two buttons gives the commands fields to read
 * and widgets to touch, and its log lines tell which button was clicked. The last test loads the
 * showcase scene instead, to keep watch on draw calls and on the work of an idle frame.
 */
#include "Engine/Resources/Resources.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Slider.h"
#include "Tests/Support/EngineTest.h"
#include "Tools/Playtest/Commands.h"

namespace Tests {
namespace {

using testing::StartsWith;

// Lets a test ask `get` for a base type and receive the Shop derived from it.
struct ShopBase : Component {};

struct Shop final : ShopBase {
    void Describe(Fields& fields) override {
        fields("prices", prices);
        fields("title", title);
        fields("bar", bar);
        fields("buttons", buttons);
        // The scene does not set this one; it is shown as null.
        fields("nothing", nothing, Optional);
    }

    void OnCreate() override {
        for (const Ref<Button>& button : buttons)
            button->Clicked.Add(this, [button] { Log::Message(button->Object().Name()); });
    }

    void OnFrame() override {
        // Gives the `key` command an error to report.
        if (Input::WasKeyReleased("U")) Log::Error("no upgrades");
    }

    std::vector<int> prices;
    Ref<Label> title;
    Ref<Slider> bar;
    std::vector<Ref<Button>> buttons;
    Ref<SceneObject> nothing;
};

const ComponentRegistration<Shop> registration;

class CommandTest : public EngineTest {
protected:
    static constexpr const char* Fine = R"({"ok":true,"errors":[]})";

    // Far lies below a spacer of 3000 in a scroll list, so it has to be scrolled to. Covered sits
    // under the larger Cover, which comes later among the children and takes the pointer. The
    // short wait gives the scene frames before a test acts on it.
    void OpenShop() {
        CreateFrom(R"(
            Canvas: {}
            Raycaster: {}
            Shop: {prices: [1, 2], title: Title, bar: Bar, buttons: [Far, Covered]}
            children:
              - {name: Title, active: false, Label: {text: Shop, color: "#ff0000"}}
              - {name: Bar, Rect: {anchor: Bottom, size: 40}, Slider: {fill: ., value: 0.5}}
              - use: Templates/UI/ScrollList
                set:
                  Content:
                    VerticalLayout: {}
                    children: [{Rect: {size: 3000}}, {name: Far, Rect: {size: 100}, Button: {}, Image: {takesPointer: true}}]
              - {name: Covered, Rect: {size: 100}, Button: {isInteractable: false}, Image: {takesPointer: true}}
              - {name: Cover, Rect: {size: 200}, Image: {takesPointer: true}})");
        commands.Execute("wait 0.1");
    }

    TemporaryFolder data;
    // Declared after `data`, since members are built in order and this one needs the folder's
    // path.
    Playtest::Commands commands{{.dataFolder = data.Path()}};
};

TEST_F(CommandTest, GetShowsFieldsAndWhatAPlayerSeesOfTheirTargets) {
    OpenShop();
    // Covered is centred, so its place is half of the 540 by 960 display.
    EXPECT_THAT(
        commands.Execute("get ShopBase"),
        AllOf(
            StartsWith(
                R"({"components":[{"prices":[1,2],"title":{"active":false,"text":"Shop","color":[1,0,0,1],)"),
            HasSubstr(R"("value":0.5,)"),
            HasSubstr(R"("interactable":false,"at":[270,480]}],"nothing":null}],"ok":true)")));
}

TEST_F(CommandTest, TapScrollsToItsWidgetAndRefusesOneThatIsCovered) {
    OpenShop();
    EXPECT_EQ(commands.Execute("tap Shop.buttons 0"), Fine);
    // A bare point works as well: Far is still where the first tap scrolled it, hence its name
    // twice in the log.
    EXPECT_EQ(commands.Execute("tap 270 25"), Fine);
    EXPECT_THAT(commands.Execute("log"), StartsWith(R"({"lines":["Far","Far"])"));
    EXPECT_THAT(commands.Execute("tap Shop.buttons[1]"), HasSubstr("a touch on Covered would go to Cover"));
}

TEST_F(CommandTest, AMistakeIsAnsweredAndErrorsComeWithTheNextAnswer) {
    OpenShop();
    for (const char* line :
         {"dance", "wait", "wait -1", "wait 1 2", "tap Shop", "tap Shop.wrong", "tap Shop.buttons 1",
          "tap Shop.nothing", "tap Shop.title", "tap 5", "shot /nowhere/a.png", "campaign", "campaign -1",
          "campaign 2 lavish", "campaign 2 thrifty now"}) {
        EXPECT_THAT(commands.Execute(line), StartsWith(R"({"ok":false,"error":")")) << line;
    }
    // The error belongs to the answer of the command that caused it and is told once; the next
    // answer has none.
    EXPECT_EQ(commands.Execute("key u"), R"({"ok":true,"errors":["no upgrades"]})");
    EXPECT_EQ(commands.Execute("release"), Fine);
    // The commands have reported the error, but the log still holds it, and an error left there
    // fails the test.
    TakeErrors();
}

TEST_F(CommandTest, TheWallClockMovesWithTheFramesAndOnCommand) {
    using namespace std::chrono;
    const char* const arguments[] = {"--data", "d", "--clock", "2030-01-01T11:00:02"};
    commands.Execute("wait 2");
    commands.Execute("clock -3600");
    // From noon, 2 seconds of frames and an hour back give 11:00:02. Parsing the expected time as
    // an option applies the same conversion, and rounding drops fractions of a second.
    EXPECT_EQ(round<seconds>(WallClock::Now()), Playtest::Options::Parse(arguments).clock);
}

TEST_F(CommandTest, TheShowcaseTakesFewDrawCallsAndAnIdleFrameNoLayoutOrShaping) {
    Resources::Mount(SHOWCASE_RESOURCES);
    Resources::LoadScene("Scenes/Start");
    commands.Execute("wait 1");
    const std::string stats = commands.Execute("stats");
    // The name and the quote and colon after it are 11 characters, so the number starts there;
    // stoi stops at the first character that is no digit.
    EXPECT_LE(std::stoi(stats.substr(stats.find("drawCalls") + 11)), 60);

    // Both counters must stand still over half a second of frames and a screenshot. The file name
    // has a space in it, so `shot` has to take the rest of the line as its path.
    const std::pair before(Rect::LayoutCount(), ShapedText::count);
    commands.Execute("wait 0.5");
    EXPECT_EQ(commands.Execute("shot " + (data.Path() / "a b.png").string()), Fine);
    EXPECT_EQ(std::pair(Rect::LayoutCount(), ShapedText::count), before);
    EXPECT_TRUE(Bitmap::Decode(data.Read("a b.png")).value().Size() == glm::ivec2(540, 960));
}

}  // namespace
}  // namespace Tests
