/*
 * Exercises the screen controller and basic widgets through a small popup defined here. The
 * fixture turns the four screen events into notes, and callbacks add their own, so one list shows
 * the order in which everything happened. TakeNotes empties that list, which is why tests call it
 * before the part they want to observe. Waits are chosen to fall within or after the show and hide
 * animations.
 */
#include "Engine/Rendering/Display.h"
#include "GameAssets/Scripts/UI/Buttons/AnimatedButtonUI.h"
#include "GameAssets/Scripts/UI/PopupUI.h"
#include "GameAssets/Scripts/UI/Screens/LoadingScreenUI.h"
#include "GameAssets/Scripts/UI/ToggleUI.h"
#include "GameAssets/Scripts/UI/UIController.h"
#include "Tests/Support/GameTest.h"

namespace Tests {

namespace {

struct NoticeUI final : PopupUI {
    struct Parameters : ScreenParameters {
        std::string Text;
    };

    // Falls back to "none" when the screen is shown without parameters of this type. The base runs
    // first with the same parameters.
    void Show(const AnyScreenParameters& parameters) override {
        PopupUI::Show(parameters);
        text = parameters.As<Parameters>().value_or(Parameters{.Text = "none"}).Text;
    }

    std::string text;
};

const ComponentRegistration<NoticeUI> registration;

class ScreenFrameworkTest : public GameTest {
protected:
    ScreenFrameworkTest() {
        // Written before Start. The toggle row in the body is there for the button test, which
        // looks it up in the popup.
        Write("Screens/NoticeUI", R"(
            use: Templates/UI/Popup
            NoticeUI: {closeButtons: [Close]}
            set: {Body: {children: [{use: Templates/UI/ToggleRow}]}})");
        Start();
        EventBus::ScreenShow.Add(Forever, Noting("Show"));
        EventBus::ScreenShown.Add(Forever, Noting("Shown"));
        EventBus::ScreenHide.Add(Forever, Noting("Hide"));
        EventBus::ScreenHidden.Add(Forever, Noting("Hidden"));
    }

    // The note is captured by value, because the returned function is called long after this one
    // has returned.
    static std::function<void()> Noting(std::string note) {
        return [note] { Note(note); };
    }

    static UIController& Screens() { return *Global::UIController(); }

    // Waits out the show animation and discards its notes, so the caller starts with a popup that
    // takes input and an empty list.
    Ref<NoticeUI> ShowNotice() {
        const Ref<NoticeUI> notice = Screens().ShowScreen<NoticeUI>();
        host.Wait(0.5);
        TakeNotes();
        return notice;
    }
};

TEST_F(ScreenFrameworkTest, AScreenTakesInputOnlyBetweenItsAnimationsAndIsThenDestroyed) {
    const auto notice =
        Screens().ShowScreen<NoticeUI>(NoticeUI::Parameters{.Text = "first"}, {Forever, Noting("callback")});
    SceneObject& close = notice->Object().FindInChildren<AnimatedButtonUI>()->Object();
    // The show animation is still running at 0.2 seconds, so the button cannot be reached; by 0.3
    // seconds it has ended and the tap below works.
    host.Wait(0.2);
    EXPECT_FALSE(host.CanReach(close));
    // Showing a screen that is already up returns the same instance and ignores the new
    // parameters. Its callback runs immediately, which puts "at once" ahead of the first
    // "callback".
    EXPECT_EQ(
        Screens().ShowScreen<NoticeUI>(NoticeUI::Parameters{.Text = "dropped"}, {Forever, Noting("at once")}),
        notice);
    host.Wait(0.1);
    EXPECT_EQ(notice->text, "first");

    host.Tap(close);
    // Input is cut off as soon as hiding begins, not when it ends.
    EXPECT_FALSE(host.CanReach(close));
    host.Wait(0.5);
    // The Ref turns false once its screen has been destroyed.
    EXPECT_FALSE(notice);
    EXPECT_THAT(TakeNotes(), ElementsAre("Show", "at once", "callback", "Shown", "Hide", "Hidden"));
}

TEST_F(ScreenFrameworkTest, AHidingScreenIsNotReusedAndHidesOnlyOnce) {
    // With no such screen the callback still runs, but no hide event is raised.
    Screens().HideScreen<NoticeUI>({Forever, Noting("nothing to hide")});
    EXPECT_THAT(TakeNotes(), ElementsAre("nothing to hide"));
    const Ref<NoticeUI> old = ShowNotice();
    Screens().HideScreen<NoticeUI>({Forever, Noting("a")});
    // The second request raises Hide again and has its callback kept, yet Hidden comes once, since
    // both wait for the same animation.
    Screens().HideScreen<NoticeUI>({Forever, Noting("b")});
    const Ref<NoticeUI> fresh = Screens().ShowScreen<NoticeUI>();
    // Until the old popup is gone, lookup by type still returns it, although the new one already
    // exists.
    EXPECT_EQ(Screens().GetScreen<NoticeUI>(), old);

    host.Wait(0.5);
    EXPECT_EQ(Screens().GetScreen<NoticeUI>(), fresh);
    EXPECT_THAT(TakeNotes(), ElementsAre("Hide", "Hide", "Show", "a", "b", "Hidden", "Shown"));
}

TEST_F(ScreenFrameworkTest, TheLoadingScreenStaysOnTop) {
    const Ref<LoadingScreenUI> loading = Screens().ShowScreen<LoadingScreenUI>();
    const auto notice = ShowNotice();
    // The notice is shown later but gets the lower sibling index, so it is placed beneath the
    // loading screen.
    EXPECT_LT(notice->Object().SiblingIndex(), loading->Object().SiblingIndex());
}

TEST_F(ScreenFrameworkTest, AButtonAsksOnlyAtThePressWhetherItMayAndSlidingOffCancels) {
    const Ref<ToggleUI> toggle = ShowNotice()->Object().FindInChildren<ToggleUI>();
    const Ref<ButtonUI> button = toggle->Object().Find<ButtonUI>();
    const Vec2 point = host.PointOf(button->Object()).value();
    toggle->StateChanged.Add(Forever, [](bool state) { Note(Format("{0}", state)); });
    // Setting the state from code raises no StateChanged: the first check below still finds no
    // notes.
    toggle->SetState(true);

    host.Press(point);
    // Leaving the button cancels the press for good; coming back before the release does not
    // revive it.
    host.Move({0, 0});
    host.Move(point);
    host.Release();
    EXPECT_THAT(TakeNotes(), IsEmpty());

    host.Press(point);
    // Disabled after the press, the button still completes that click and turns the toggle from
    // true to false. The tap that follows starts while it is disabled and adds nothing.
    button->SetInteractable(false);
    host.Release();
    host.Tap(point);
    EXPECT_THAT(TakeNotes(), ElementsAre("false"));
}

TEST_F(ScreenFrameworkTest, AnAnimatedButtonShrinksDuringAPauseAndShowsItsState) {
    const Ref<AnimatedButtonUI> button = CreateFrom(R"(
        use: Templates/UI/Faces/Gold
        AnimatedButtonUI: {}
        AnimatedButtonScaleOverride: {button: ., scale: 0.8}
        ButtonUIStateSwitcher: {button: ., activeState: Caption, inactiveState: Lock}
        children: [{name: Lock}])",
                                                    {.parent = Screens().Object()})
                                             ->Find<AnimatedButtonUI>();
    // Child 0 is the template's Caption and child 1 the added Lock, which stays hidden while the
    // button is interactable.
    EXPECT_FALSE(button->Object().Child(1).IsActive());
    // Scaled time stands still, so the shrinking and growing below must run on unscaled time.
    Time::SetScale(0);
    host.RunFrames();

    host.Press({270, 480});
    host.Wait(0.1);
    EXPECT_EQ(button->GetTransform().LocalScale(), Vec3(0.8f));
    host.Release();
    host.Wait(0.1);
    EXPECT_EQ(button->GetTransform().LocalScale(), Vec3(1));

    button->SetInteractable(false);
    EXPECT_TRUE(button->Object().Child(1).IsActive() && !button->Object().Child(0).IsActive());
}

TEST_F(ScreenFrameworkTest, ASafeAreaFollowsBothCorners) {
    Display::SetWindow({540, 960}, {{10, 20}, {540, 900}});
    const Ref<SceneObject> safe = CreateFrom("SafeAreaUI: {}", {.parent = Screens().Object()});
    host.RunFrames();
    const Area area = safe->Find<Rect>()->WorldArea();
    // Canvas units are twice the window's pixels here: the corner (10, 20) becomes (20, 40), and
    // the top edge 900 becomes 1800.
    EXPECT_THAT(Vec3(area.min, area.max.y), IsNear({20, 40, 1800}));
}

}  // namespace

}  // namespace Tests
