/*
 * Runs the application once in a virtual display and once with none. In the first run a Visitor
 * joins the start scene, sends mouse, wheel, resize and key commands to the window, and waits for
 * the effect of one before it sends the next. Its click count leaves as a note, which the test
 * reads after Run returns.
 */
#include <cstdlib>

#include "Engine/Core/Time.h"
#include "Engine/Host/Application.h"
#include "Engine/Rendering/Display.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ScrollView.h"
#include "Tests/Support/ScreenTest.h"
#include "Tests/Support/VirtualDisplay.h"

namespace Tests {
namespace {

constexpr const char* Title = "Showcase";

/// Works the real window from outside, and notes what the game makes of it. A step that has no effect waits
/// until the test's time is up.
struct Visitor final : Component {
    void OnCreate() override { StartRoutine(Visit()); }

    static std::string MoveTo(SceneObject& widget) {
        const Vec2 point = Canvas::ToScreen(widget.GetTransform().Position()) + Display::AreaInWindow().min;
        // Canvas points count y from the bottom and the command counts from the top: in a window
        // 640 high, 100 becomes 540. Format leaves %1 as it is for the command.
        return Format("mousemove --window %1 {0:F0} {1:F0} ", point.x, Display::WindowSize().y - point.y);
    }

    Routine Visit() {
        co_await EndOfFrame();
        const Ref<ScrollView> list = Scene::FindAnywhere<ScrollView>();
        const Ref<Button> button = Scene::World().FindAllInChildren<Button>().back();
        button->Clicked.Add(this, [this] { ++clicks; });
        VirtualDisplay::Drive(Title, "windowfocus %1 " + MoveTo(button->Object()) + "click 1");
        co_await Until([this] { return clicks == 1; });

        VirtualDisplay::Drive(Title, MoveTo(list->Object()) + "click 5");
        co_await Until([&] { return list->NormalizedPosition().y < 1; });

        VirtualDisplay::Drive(Title, "windowsize %1 900 640");
        // A height of 640 allows a picture 360 wide, with the rest of the 900 beside it. The
        // button has moved within the window, so its point is worked out anew after a frame.
        co_await Until([] { return Display::Size() == Vec2(360, 640); });
        co_await EndOfFrame();
        VirtualDisplay::Drive(Title, MoveTo(button->Object()) + "click 1 key u");
        // The key comes after the click, so its release shows that the click has been delivered
        // too.
        co_await Until([] { return Input::WasKeyReleased("U"); });

        Note(Format("{0} clicks", clicks));
        Application::Quit();
    }

    int clicks = 0;
};

class ApplicationTest : public EngineTest {
protected:
    ApplicationTest() {
        // These must be set before Run starts: user data goes to the test's own folder, sound
        // finds no device, and the window does not open on a Wayland desktop.
        setenv("XDG_DATA_HOME", resources.Path().c_str(), 1);
        setenv("ALSOFT_DRIVERS", "none", 1);
        unsetenv("WAYLAND_DISPLAY");
    }
};

TEST_F(ApplicationTest, ARealWindowTakesClicksWheelKeysAndResizingWithNoSoundDevice) {
    const VirtualDisplay display;
    const int exitCode = Application::Run(Title, [] {
        Resources::Mount(SHOWCASE_RESOURCES);
        Resources::LoadScene("Scenes/Start")->Object().Add<Visitor>();
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_THAT(TakeNotes(), ElementsAre("2 clicks"));
}

TEST_F(ApplicationTest, WithNoDisplayItSaysSoAndStartsNothing) {
    unsetenv("DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    testing::internal::CaptureStderr();
    // The callback fails the test if it is called at all.
    EXPECT_NE(Application::Run(Title, [] { FAIL(); }), 0);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("There is no display"));
}

}  // namespace
}  // namespace Tests
