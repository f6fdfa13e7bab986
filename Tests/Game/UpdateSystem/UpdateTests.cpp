/*
 * Checks the update system, the timers and the coroutine holder by letting callbacks leave notes
 * while frames run, then comparing the notes in order. The fixture creates one object with the
 * system and the holder before each test. TakeNotes is called between phases, so each comparison
 * covers only what ran since the last one. Setting the time scale to 0 separates game time from
 * real time.
 */
#include "GameAssets/Scripts/Ads/Timer.h"
#include "GameAssets/Scripts/CoroutinesHolder.h"
#include "GameAssets/Scripts/UpdateSystem/UpdateSystem.h"
#include "Tests/Support/GameTest.h"

namespace Tests {

namespace {

struct Ticker final : Tracked, IUpdatable {
    explicit Ticker(std::string name) : name(std::move(name)) {}

    // The note comes before the callback, so a tick is recorded even if the callback changes the
    // registrations. An unset onTick does nothing.
    void UpdateObject(UpdateLayer layer, float) override {
        Note(Format("{0} {1}", name, layer));
        onTick();
    }

    std::string name;
    Callback<> onTick;
};

class UpdateTest : public EngineTest {
protected:
    static Callback<> Noting(std::string note) {
        return {Forever, [note] { Note(note); }};
    }

    Ref<CoroutinesHolder> holder =
        CreateFrom("{UpdateSystem: {}, CoroutinesHolder: {}}")->Find<CoroutinesHolder>();
};

TEST_F(UpdateTest, ObjectsAreTickedOnTheirLayersAndChangesWaitForTheNextTick) {
    const Ref<SceneObject> duplicate = CreateFrom("UpdateSystem: {}");
    Ticker a("a"), b("b"), never("never");
    // Removal during a tick takes effect from the next one: b still gets Update in the first
    // frame, and in the second only LateUpdate, the layer it keeps.
    a.onTick = {a, [&] { UpdateSystem::RemoveFromUpdate(b, UpdateLayer::Update); }};
    UpdateSystem::AddToUpdate(a, UpdateLayer::Update | UpdateLayer::EndOfFrame);
    UpdateSystem::AddToUpdate(b, UpdateLayer::Update | UpdateLayer::LateUpdate);
    UpdateSystem::AddToUpdate(never, UpdateLayer::Update);
    UpdateSystem::RemoveFromUpdate(never, UpdateLayer::Update);
    // The ticker dies at the end of this statement, so the system has to drop it before the first
    // tick.
    UpdateSystem::AddToUpdate(*std::make_unique<Ticker>("gone"), UpdateLayer::Update);

    RunFrames(2);
    EXPECT_THAT(TakeNotes(), ElementsAre("a Update", "b Update", "b LateUpdate", "a EndOfFrame", "a Update",
                                         "b LateUpdate", "a EndOfFrame"));
    // A second UpdateSystem does not stay beside the fixture's; its object is gone after the
    // frames.
    EXPECT_FALSE(duplicate);
}

TEST_F(UpdateTest, ATimerFiresOnceInGameTimeUnlessItStartsItselfAgain) {
    const std::weak_ptr<Timer> unkept = Timer::Create(0.5f, Noting("once"));
    Timer repeating(0.3f);
    repeating.onEnd = {repeating, [&] {
                           Note("again");
                           repeating.Start();
                       }};
    repeating.Start();
    // Nobody keeps this one either, but it goes on as long as it starts itself again.
    std::weak_ptr<Timer> restarting;
    // The callback captures the weak pointer by reference, so it does not keep its own timer
    // alive. The lock relies on the timer still existing while its callback runs.
    restarting = Timer::Create(0.4f, {Forever, [&] {
                                          Note("unkept again");
                                          restarting.lock()->Start();
                                      }});

    Time::SetScale(0);
    RunFor(1);
    Time::SetScale(1);
    // Within 1.1 seconds the timers fire at 0.3, 0.4, 0.5, 0.6, 0.8 and 0.9, which gives the order
    // below.
    RunFor(1.1);
    // Ticked once a frame, which it would not be if the restart had registered it twice.
    EXPECT_THAT(TakeNotes(), ElementsAre("again", "unkept again", "once", "again", "unkept again", "again"));
    EXPECT_TRUE(unkept.expired());
    ASSERT_FALSE(restarting.expired());
    restarting.lock()->Stop();
    EXPECT_TRUE(restarting.expired());
}

TEST_F(UpdateTest, DeferredCallsOutliveTheirCallerButNotTheirOwner) {
    const Ref<SceneObject> caller = SceneObject::Create("Caller");
    holder->InvokeAfterDelay(0.5f, Noting("game time"));
    holder->InvokeAfterRealDelay(0.5f, Noting("real time"));
    holder->InvokeAfterRealDelay(0.5f, {caller, [] { Note("owner gone"); }});
    // The outer call runs at the end of the first frame and the inner one a frame later, so
    // RunFrames alone leaves no notes.
    holder->InvokeAfterEndOfFrame({Forever, [&] { holder->InvokeOnNextFrame(Noting("next frame")); }});
    holder->InvokeOnNextFrame({});
    caller->Destroy();

    Time::SetScale(0);
    RunFrames();
    EXPECT_THAT(TakeNotes(), IsEmpty());
    RunFor(1);
    EXPECT_THAT(TakeNotes(), ElementsAre("next frame", "real time"));
    Time::SetScale(1);
    RunFor(1);
    EXPECT_THAT(TakeNotes(), ElementsAre("game time"));
}

TEST_F(UpdateTest, TheHolderAnimatesValuesAndWaitsForTweens) {
    // The value grows by 10 a frame, and the third step ends at 25 instead of overshooting to 30.
    holder->AnimateValue(0, 25, 2.5f * FrameLength,
                         {Forever, [](float value) { Note(Format("{0:F0}", value)); }});
    holder->WaitForTween(Tweens::Delay(Forever, 0.5f), Noting("completed"));
    const Tween killed = Tweens::Delay(Forever, 0.5f);
    holder->WaitForTween(killed, Noting("killed"));
    // A killed tween never completes, so its callback must not run.
    killed.Kill();

    RunFor(1);
    EXPECT_THAT(TakeNotes(), ElementsAre("0", "10", "20", "25", "completed"));
}

}  // namespace

}  // namespace Tests
