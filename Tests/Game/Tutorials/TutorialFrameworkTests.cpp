/*
 * Runs tutorial steps against a small popup made for the purpose and watches the result from
 * outside. The fixture writes the popup's layout, starts the game from a save and opens the popup;
 * a test then wraps a few steps in a flow and hands it to Run, which clears the tutorial record
 * first. Taps on the popup's buttons and the end of the flow go into one list of notes, so a test
 * can check their order as well as their presence. The dimming, the arrows and whether a pointer
 * can reach a button show which step is current.
 */
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "GameAssets/Scripts/Tutorials/FocusOnButtonUITutorialStep.h"
#include "GameAssets/Scripts/Tutorials/TutorialFlowBase.h"
#include "GameAssets/Scripts/Tutorials/TutorialSteps.h"
#include "GameAssets/Scripts/Tutorials/TutorialsManager.h"
#include "GameAssets/Scripts/Tutorials/WaitForNextFrameTutorialStep.h"
#include "GameAssets/Scripts/Tutorials/WaitForScreenHiddenTutorialStep.h"
#include "GameAssets/Scripts/Tutorials/WaitForScreenShownTutorialStep.h"
#include "GameAssets/Scripts/UI/Buttons/ButtonUI.h"
#include "GameAssets/Scripts/UI/PopupUI.h"
#include "GameAssets/Scripts/UI/TutorialArrow.h"
#include "GameAssets/Scripts/UI/UIController.h"
#include "Tests/Support/GameTest.h"

namespace Tests {

namespace {

/// A popup with a few buttons to put in focus.
struct DrillUI final : PopupUI {
    // Ties the keys of the layout's DrillUI block to the fields. The base call has to stay,
    // because closeButtons is set in that same block and is not bound here.
    void Describe(Fields& fields) override {
        PopupUI::Describe(fields);
        fields("go", go);
        fields("other", other);
        fields("list", list);
    }
    Ref<ButtonUI> go;
    Ref<ButtonUI> other;
    std::vector<Ref<ButtonUI>> list;
};

// Registered during static initialisation, so the type is known by the time the fixture's layout
// names it.
const ComponentRegistration<DrillUI> registration;

/// A flow of the steps that a test gives it, reported as the fusing tutorial.
class DrillFlow final : public TutorialFlowBase {
public:
    // Takes a function rather than a finished list: the steps are held by unique_ptr and cannot be
    // copied, and TutorialSteps is const and returns them by value, so they are built when asked
    // for.
    explicit DrillFlow(std::function<std::vector<std::unique_ptr<ITutorialStep>>()> steps)
        : steps(std::move(steps)) {}
    // The save writes this type as 2, which is the number the first test looks for in the stored
    // text.
    ETutorialType TutorialType() const override { return ETutorialType::FuseItems; }
    std::vector<std::unique_ptr<ITutorialStep>> TutorialSteps() const override { return steps(); }

private:
    std::function<std::vector<std::unique_ptr<ITutorialStep>>()> steps;
};

using FocusDrill = FocusOnButtonUITutorialStep<DrillUI>;

// The getter may be a lambda or a pointer to a member such as &DrillUI::go, since std::function
// can call either with a DrillUI reference.
std::unique_ptr<ITutorialStep> Focus(std::function<Ref<ButtonUI>(DrillUI&)> getter) {
    return std::make_unique<FocusDrill>(std::move(getter), false);
}

class TutorialFrameworkTest : public GameTest {
protected:
    // The list shows 300 units of a content that is 120 + 120 + 900 + 120 high plus three gaps of
    // 10, or 1290. C begins at 1170, so it starts out of view, which the scrolling test depends
    // on.
    TutorialFrameworkTest() {
        Write("Screens/DrillUI", R"(
            use: Templates/UI/Popup
            DrillUI: {closeButtons: [Close], go: Go, other: Other, list: [A, B, C]}
            set:
              Body:
                children:
                  - {name: Go, Rect: {size: [300, 120]}, Image: {takesPointer: true}, ButtonUI: {}}
                  - {name: Other, Rect: {size: [300, 120]}, Image: {takesPointer: true}, ButtonUI: {}}
                  - name: List
                    use: Templates/UI/ScrollList
                    Rect: {size: [fill, 300]}
                    set:
                      Content:
                        VerticalLayout: {spacing: 10}
                        children:
                          - {name: A, Rect: {size: [300, 120]}, Image: {takesPointer: true}, ButtonUI: {}}
                          - {name: B, Rect: {size: [300, 120]}, Image: {takesPointer: true}, ButtonUI: {}}
                          - {name: Gap, Rect: {size: [300, 900]}}
                          - {name: C, Rect: {size: [300, 120]}, Image: {takesPointer: true}, ButtonUI: {}})");
        // Marks the tutorials 0 to 4 as done, so that none of the game's own gets in the way of
        // the drill. Run clears this record later, when the game is already up.
        Start(R"({"isFirstLevelCompleted":true,"tutorialsData":{"completedTutorials":[0,1,2,3,4]}})");
        // The lobby has finished opening, and what it opens then, before the drill comes.
        host.Wait(3);
        drill = Global::UIController()->ShowScreen<DrillUI>();
        host.Wait(0.5);
        // The notes share one list with the flow's "completed", so ElementsAre also proves that
        // the click came before the end of the flow.
        drill->go->Clicked.Add(Forever, [] { Note("go clicked"); });
        drill->other->Clicked.Add(Forever, [] { Note("other clicked"); });
    }

    /// Runs the flow with a fresh save record, noting its end.
    void Run(DrillFlow& flow) {
        // The fixture's save already lists this tutorial as completed. Starting from an empty
        // record means that a 2 found afterwards was put there by this run.
        Global::SavesManager().TutorialsData() = {};
        flow.RunTutorial({Forever, [] { Note("completed"); }});
    }

    /// The dimming, which covers the screen in focus.
    Ref<SceneObject> Background() const {
        // Gives null when the popup is gone or has no dimming, so a test can use the result as a
        // plain yes or no. The search covers direct children, which is where the dimming is
        // expected to be.
        if (!drill) return nullptr;
        for (std::size_t i = 0; i < drill->Object().ChildCount(); ++i) {
            SceneObject& child = drill->Object().Child(i);
            if (child.Name() == "TutorialBackground") return Ref<SceneObject>(child);
        }
        return nullptr;
    }

    // Counts below the whole UI controller and not just the popup, so an arrow is found wherever
    // it is parented.
    static std::size_t Arrows() {
        return Global::UIController()->Object().FindAllInChildren<TutorialArrow>().size();
    }

    Ref<DrillUI> drill;
};

TEST_F(TutorialFrameworkTest, AFlowIsSavedAsCompletedBeforeItsFirstStepAndRunsItsStepsInOrder) {
    // The frame wait comes first to hold the focus back. That leaves a moment right after Run in
    // which the save can be read while no dimming exists yet.
    DrillFlow flow(
        [] { return Steps(std::make_unique<WaitForNextFrameTutorialStep>(), Focus(&DrillUI::go)); });
    Run(flow);
    EXPECT_NE(Stored().find(R"("completedTutorials":[2])"), std::string::npos) << Stored();
    EXPECT_FALSE(Background());

    // Enough frames for the wait to finish and the focus to begin. The notes are still empty then,
    // as a focus needs a tap to end.
    host.RunFrames(2);
    ASSERT_TRUE(Background());
    EXPECT_EQ(Arrows(), 1u);
    EXPECT_THAT(TakeNotes(), IsEmpty());

    host.Tap(drill->go->Object());
    host.RunFrames(2);
    EXPECT_THAT(TakeNotes(), ElementsAre("go clicked", "completed"));
    EXPECT_FALSE(Background());
    EXPECT_EQ(Arrows(), 0u);
}

TEST_F(TutorialFrameworkTest, WhileAButtonIsInFocusOnlyItTakesTouchesAndItIsDrawnAboveTheDimming) {
    DrillFlow flow([] { return Steps(Focus(&DrillUI::go)); });
    Run(flow);
    host.RunFrames();

    EXPECT_FALSE(host.CanReach(drill->other->Object()));
    EXPECT_TRUE(host.CanReach(drill->go->Object()));
    // The dimming is the popup's last child and so is drawn over its siblings, the button among
    // them. A Canvas on the button itself is what raises it above; it must be gone after the tap,
    // or the button would stay raised.
    const Ref<Canvas> lifted = drill->go->Object().Find<Canvas>();
    ASSERT_TRUE(lifted);
    EXPECT_EQ(Background()->Parent().Get(), &drill->Object());
    EXPECT_EQ(Background()->SiblingIndex(), drill->Object().ChildCount() - 1);

    host.Tap(drill->go->Object());
    host.RunFrames();
    EXPECT_FALSE(drill->go->Object().Find<Canvas>());
    EXPECT_TRUE(host.CanReach(drill->other->Object()));
    EXPECT_THAT(TakeNotes(), ElementsAre("go clicked", "completed"));
}

// Each case spoils the first step in its own way and leaves the second intact. One frame after
// Run, a tap on the other button must end the flow, which shows that the first step did not hold
// it up.
TEST_F(TutorialFrameworkTest, AStepWithNothingToTapIsPassedOverAndTheFlowGoesOnToItsEnd) {
    struct Case {
        const char* what;
        std::function<void(DrillUI&)> arrange;
        std::function<Ref<ButtonUI>(DrillUI&)> getter;
    };
    const Case cases[] = {
        {"no button", [](DrillUI&) {}, [](DrillUI& drill) { return CellAt(drill.list, 7); }},
        {"switched off", [](DrillUI& drill) { drill.go->Object().SetActive(false); }, &DrillUI::go},
        {"not interactable", [](DrillUI& drill) { drill.go->SetInteractable(false); }, &DrillUI::go},
        // As a tab that is not shown leaves its cells: last, since the group stays.
        {"below a group that lets touches through",
         [](DrillUI& drill) { drill.go->Object().Add<CanvasGroup>()->SetBlocksRaycasts(false); },
         &DrillUI::go},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        test.arrange(*drill);
        DrillFlow flow([&] { return Steps(Focus(test.getter), Focus(&DrillUI::other)); });
        Run(flow);
        host.RunFrames();
        host.Tap(drill->other->Object());
        host.RunFrames();
        EXPECT_THAT(TakeNotes(), ElementsAre("other clicked", "completed"));
        // Undoes the second and third cases, so that each case starts with a button spoiled in one
        // way at most.
        drill->go->Object().SetActive(true);
        drill->go->SetInteractable(true);
    }
}

TEST_F(TutorialFrameworkTest, AFocusEndsWhenItsButtonGoesAwayOrStopsTakingTaps) {
    // The order matters: the same button serves both rounds, and after being destroyed it could
    // not be used again.
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "made not interactable");
        DrillFlow flow([] { return Steps(Focus([](DrillUI& drill) { return drill.list[0]; })); });
        Run(flow);
        host.RunFrames();
        ASSERT_TRUE(Background());
        if (destroy) {
            drill->list[0]->Object().Destroy();
        } else {
            drill->list[0]->SetInteractable(false);
        }
        // Nothing is tapped here, so "completed" stands alone in the notes. The other button being
        // reachable shows that the dimming no longer blocks the popup.
        host.RunFrames(3);
        EXPECT_THAT(TakeNotes(), ElementsAre("completed"));
        EXPECT_FALSE(Background());
        EXPECT_TRUE(host.CanReach(drill->other->Object()));
        if (!destroy) drill->list[0]->SetInteractable(true);
    }
}

TEST_F(TutorialFrameworkTest, AButtonFarDownAListIsScrolledIntoViewBeforeItIsInFocus) {
    ASSERT_FALSE(host.CanReach(drill->list[2]->Object()));
    drill->list[2]->Clicked.Add(Forever, [] { Note("C clicked"); });
    DrillFlow flow([] { return Steps(Focus([](DrillUI& drill) { return drill.list[2]; })); });
    Run(flow);
    // Checked without running a frame, so the scroll has to happen within Run and not as an
    // animation afterwards. A cannot be reached now: it is scrolled out and is not the button in
    // focus.
    EXPECT_TRUE(host.CanReach(drill->list[2]->Object()));
    EXPECT_FALSE(host.CanReach(drill->list[0]->Object()));

    // Tapped where it now stands, without the scroll that a test tap would make.
    host.Tap(*Playtest::ScriptedHost::PointOf(drill->list[2]->Object()));
    host.RunFrames();
    EXPECT_THAT(TakeNotes(), ElementsAre("C clicked", "completed"));
}

TEST_F(TutorialFrameworkTest, WaitingStepsFinishOnTheirScreenEvents) {
    DrillFlow flow([] {
        // The drill is already open when the flow starts, so the first step must accept a screen
        // that is shown and not wait for a new event. The second step then holds the flow until
        // the popup hides.
        return Steps(std::make_unique<WaitForScreenShownTutorialStep<DrillUI>>(),
                     std::make_unique<WaitForScreenHiddenTutorialStep<DrillUI>>());
    });
    Run(flow);
    host.RunFrames(5);
    EXPECT_THAT(TakeNotes(), IsEmpty()) << "the shown drill passes the first step at once; the second waits";
    drill->Hide();
    // Leaves time for the popup to finish hiding before the flow's end is looked for.
    host.Wait(0.6);
    EXPECT_THAT(TakeNotes(), ElementsAre("completed"));

    // The opposite start: the drill is hidden now, so a full second passes without an end, and
    // showing the screen again brings it.
    DrillFlow again([] { return Steps(std::make_unique<WaitForScreenShownTutorialStep<DrillUI>>()); });
    Run(again);
    host.Wait(1);
    EXPECT_THAT(TakeNotes(), IsEmpty());
    Global::UIController()->ShowScreen<DrillUI>();
    host.Wait(0.6);
    EXPECT_THAT(TakeNotes(), ElementsAre("completed"));
}

TEST_F(TutorialFrameworkTest, OnlyTutorialsNotYetCompletedListenForTheirStart) {
    // Every tutorial of the fixture's save is done: a second start-up adds no listener.
    const std::size_t before = EventBase::CountAllListeners();
    Global::TutorialsManager().Initialize();
    EXPECT_EQ(EventBase::CountAllListeners(), before);

    // None done: each of the four lobby tutorials hears two events and the chest tutorial one, and the
    // manager hears all five.
    Global::SavesManager().TutorialsData() = {};
    Global::TutorialsManager().Initialize();
    // That is 8 + 1 + 5, or 14 more than before. A tutorial that listens to another event, or a
    // new tutorial, changes this sum.
    EXPECT_EQ(EventBase::CountAllListeners(), before + 4 * 2 + 1 + 5);
}

}  // namespace

}  // namespace Tests
