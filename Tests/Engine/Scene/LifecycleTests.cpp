/*
 * Pins down when the hooks of a component run: within a frame, on activation and deactivation, and
 * on destruction, including the cases where a hook changes the scene during a pass. Probes note
 * their hooks by object name, and a function stored in Probe::reactions under a name such as
 * "A.Frame" acts from inside that hook. A test sets up objects, clears the notes of creation where
 * they would disturb, runs frames and compares the exact sequence. Scenes and their ownership of
 * objects come last.
 */
#include "Engine/Core/Time.h"
#include "Engine/Host/FrameLoop.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Tweening/Tweens.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/Probe.h"

namespace Tests {
namespace {

using testing::Contains;
using testing::Not;

class LifecycleTest : public EngineTest {
protected:
    Ref<SceneObject> CreateProbe(const std::string& name) {
        return CreateFrom("{name: " + name + ", Probe: {}}");
    }

    // B starts active and C inactive, so a test can tell what reaches active children from what
    // has to wait.
    Ref<SceneObject> CreateFamily() {
        return CreateFrom(
            "{name: A, Probe: {}, children: [{name: B, Probe: {}}, {name: C, active: false, Probe: {}}]}");
    }

    /// Gets the hooks of creation out of the way.
    static void Settle() {
        RunFrames();
        TakeNotes();
    }
};

// Takes the note by value because the coroutine resumes after the caller's string is gone; a
// reference would dangle.
Routine NoteAfter(Wait wait, std::string note) {
    co_await wait;
    Note(note);
}

TEST_F(LifecycleTest, AFrameRunsItsStagesInOrder) {
    const Ref<Probe> probe = CreateProbe("A")->Find<Probe>();
    // Destruction is requested before the frame, yet Doomed still goes through the stages up to
    // LateFrame and is taken away just before the end-of-frame routines.
    CreateProbe("Doomed")->Destroy();
    // The work is queued in an order unlike the expected one, end of frame first and service last,
    // so the result must come from the stages and not from the order of the calls.
    probe->StartRoutine(NoteAfter(EndOfFrame(), "end of frame"));
    Tweens::Delay(probe, 0).OnComplete(probe, [] { Note("tween"); });
    probe->StartRoutine(NoteAfter(NextFrame(), "routine"));
    FrameLoop::Post({probe, [] { Note("service"); }});
    TakeNotes();

    FrameLoop::Run(0.02);
    EXPECT_THAT(TakeNotes(), ElementsAre("service", "A.FirstFrame", "Doomed.FirstFrame", "A.PhysicsStep",
                                         "Doomed.PhysicsStep", "A.Frame", "Doomed.Frame", "routine", "tween",
                                         "A.LateFrame", "Doomed.LateFrame", "Doomed.Disable",
                                         "Doomed.Destroy", "end of frame"));
}

TEST_F(LifecycleTest, PhysicsStepsFollowGameTimeAndAStallIsCapped) {
    CreateProbe("A");
    // Returns the physics steps taken while the given frames run, and checks on the way that Frame
    // ran once per frame even at scale 0.
    const auto stepsIn = [](float scale, int frames, double frameLength) {
        Time::SetScale(scale);
        for (int i = 0; i < frames; ++i) FrameLoop::Run(frameLength);
        const std::vector<std::string> notes = TakeNotes();
        EXPECT_EQ(std::ranges::count(notes, "A.Frame"), frames);
        return std::ranges::count(notes, "A.PhysicsStep");
    };
    // One second gives 50 steps, so a step lasts 0.02 s of game time.
    EXPECT_EQ(stepsIn(1, 120, 1.0 / 120), 50);
    EXPECT_EQ(stepsIn(10, 60, 1.0 / 60), 500);
    EXPECT_EQ(stepsIn(0, 60, 1.0 / 60), 0);
    // An hour-long frame yields 5 steps. That is no plain limit on steps per frame, since at scale
    // 10 above a frame averages more than eight.
    EXPECT_EQ(stepsIn(1, 1, 3600), 5);
}

TEST_F(LifecycleTest, AnInactiveObjectIsCreatedWhenItIsFirstActivated) {
    const Ref<SceneObject> family = CreateFamily();
    EXPECT_THAT(TakeNotes(), ElementsAre("A.Create", "B.Create", "A.Enable", "B.Enable"));

    family->SetActive(false);
    // C is switched on below an inactive parent, so nothing is called yet. Its Create follows once
    // A is active, and before the Enable hooks of the whole family.
    family->Child(1).SetActive(true);
    RunFrames();
    EXPECT_THAT(TakeNotes(), ElementsAre("A.Disable", "B.Disable"));

    family->SetActive(true);
    EXPECT_THAT(TakeNotes(), ElementsAre("C.Create", "A.Enable", "B.Enable", "C.Enable"));
}

TEST_F(LifecycleTest, AnObjectMayDeactivateItselfInOnCreate) {
    // A switches itself off before its children have had their turn: B is not created and A not
    // enabled. Destroying the family therefore calls A.Destroy alone, without a Disable.
    Probe::reactions["A.Create"] = [](Probe& self) { self.Object().SetActive(false); };
    const Ref<SceneObject> family = CreateFamily();
    RunFrames();
    EXPECT_THAT(TakeNotes(), ElementsAre("A.Create"));

    family->Destroy();
    RunFrames();
    EXPECT_THAT(TakeNotes(), ElementsAre("A.Destroy"));
}

TEST_F(LifecycleTest, SwitchingDuringAPassNeverCallsAnyoneTwiceOrTooEarly) {
    const Ref<Probe> a = CreateProbe("A")->Find<Probe>();
    const Ref<Probe> b = CreateProbe("B")->Find<Probe>();
    Settle();
    // Stops game time, which keeps PhysicsStep out of the exact list below.
    Time::SetScale(0);
    // B loses its Frame because it is disabled before its turn, and A gets no second one for being
    // switched off and on. New arrives during the pass: it has FirstFrame and LateFrame in this
    // frame, but no Frame.
    Probe::reactions["A.Frame"] = [&](Probe&) {
        b->SetEnabled(false);
        a->SetEnabled(false);
        a->SetEnabled(true);
        CreateProbe("New");
    };

    RunFrames();
    EXPECT_THAT(TakeNotes(), ElementsAre("A.Frame", "B.Disable", "A.Disable", "A.Enable", "New.Create",
                                         "New.Enable", "New.FirstFrame", "A.LateFrame", "New.LateFrame"));
}

TEST_F(LifecycleTest, DestructionWaitsForItsPassAndThenTakesWhatItsHooksDestroyToo) {
    const Ref<SceneObject> family = CreateFamily();
    const Ref<SceneObject> other = CreateProbe("Other");
    const Ref<Transform> child = family->Child(0).GetTransform();
    // Runs in the middle of the destruction. B has had its Destroy hook but can still be reached,
    // and detaching it does not save it. Other goes in the same frame, and the probe on Stillborn
    // gets no hook.
    Probe::reactions["A.Destroy"] = [&](Probe& self) {
        EXPECT_TRUE(child);
        child->Object().Detach();
        other->Destroy();
        SceneObject::Create("Stillborn", {.parent = self.Object()})->Add<Probe>();
    };
    Settle();

    family->Child(0).Destroy();
    family->Destroy();
    // Asks a second time on purpose; the hooks must still run once.
    family->Destroy();
    EXPECT_TRUE(family && family->IsActive());
    RunFrames();

    const std::vector<std::string> notes = TakeNotes();
    // Looks at the last six notes because the frame's ordinary hooks come before them.
    EXPECT_THAT(std::span(notes).last(6), ElementsAre("B.Disable", "A.Disable", "B.Destroy", "A.Destroy",
                                                      "Other.Disable", "Other.Destroy"));
    EXPECT_FALSE(family || other || child);
    EXPECT_EQ(SceneObject::Count(), 0u);
}

TEST_F(LifecycleTest, TheEarliestDelayedDestructionWinsAndAPauseHoldsIt) {
    const Ref<SceneObject> object = SceneObject::Create("A");
    object->DestroyAfter(2);
    object->DestroyAfter(0.5f);
    object->DestroyAfter(3);

    // Stops just short of the half second. The second spent paused must not count, and one more
    // frame then completes the delay.
    RunFrames(29);
    Time::SetScale(0);
    RunFor(1);
    EXPECT_TRUE(object);
    Time::SetScale(1);
    RunFrames();
    EXPECT_FALSE(object);
    // Lets the later deadlines of 2 and 3 seconds pass when the object is already gone.
    RunFor(3);
}

TEST_F(LifecycleTest, AComponentCanBeAddedAndRemovedAlone) {
    const Ref<SceneObject> object = SceneObject::Create("A");
    const Ref<Probe> probe = object->Add<Probe>();
    EXPECT_THAT(TakeNotes(), ElementsAre("A.Create", "A.Enable"));

    // The component is removed before the end-of-frame stage, so this routine must not leave its
    // note.
    probe->StartRoutine(NoteAfter(EndOfFrame(), "routine"));
    probe->RemoveFromObject();
    RunFrames(2);
    EXPECT_THAT(TakeNotes(), ElementsAre("A.FirstFrame", "A.Frame", "A.LateFrame", "A.Disable", "A.Destroy"));
    EXPECT_FALSE(probe);
    EXPECT_EQ(object->ComponentCount(), 0u);
}

TEST_F(LifecycleTest, FollowingADeadRefAbandonsThatHookOnly) {
    const Ref<SceneObject> gone = SceneObject::Create("Gone");
    gone->Destroy();
    CreateProbe("A");
    CreateProbe("B");
    Settle();
    // The dead reference is followed while the argument is evaluated, so Note is not reached. The
    // error costs A this one hook: B.Frame and A's own LateFrame still run.
    Probe::reactions["A.Frame"] = [&](Probe&) { Note(gone->Name()); };

    RunFrames();
    EXPECT_THAT(TakeNotes(), AllOf(Contains("B.Frame"), Contains("A.LateFrame"), Not(Contains("Gone"))));
    EXPECT_THAT(TakeErrors(), ElementsAre("Probe: followed a reference to a destroyed SceneObject"));
}

TEST_F(LifecycleTest, ASceneTakesItsObjectsWithItButNotThePersistentOnes) {
    Write("Start", "children: [{name: Service}]");
    Write("Stage", "children: [{name: Level, Probe: {}}]");
    const Ref<SceneObject> early = SceneObject::Create("Early");
    const Ref<Scene> start = Resources::LoadScene("Start");
    Ref<SceneObject> content;
    // Content is created while Stage is loading, when Start is still the active scene, and yet
    // belongs to Stage.
    Probe::reactions["Level.Create"] = [&](Probe&) { content = SceneObject::Create("Content"); };

    const Ref<Scene> stage = Resources::LoadScene("Stage");
    // Stage is loaded but not active yet, so this object belongs to Start and outlives the
    // unloading of Stage.
    const Ref<SceneObject> ofStart = SceneObject::Create("OfStart");
    stage->MakeActive();
    const Ref<SceneObject> ofStage = SceneObject::Create("OfStage");
    const Ref<SceneObject> kept = SceneObject::Create("Kept");
    Scene::MakePersistent(*kept);
    EXPECT_THAT(Scene::Loaded(), ElementsAre(start, stage));
    // Level is listed under children in the scene's text, but it is a top-level object without a
    // parent.
    EXPECT_FALSE(Scene::FindAnywhere<Probe>()->Object().Parent());

    stage->Unload();
    RunFrames();
    EXPECT_FALSE(stage || content || ofStage || Scene::FindAnywhere<Probe>());
    EXPECT_TRUE(early && ofStart && kept);
    EXPECT_EQ(&Scene::Active(), start.Get());

    EXPECT_FALSE(Resources::LoadScene("Nowhere"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
}

}  // namespace
}  // namespace Tests
