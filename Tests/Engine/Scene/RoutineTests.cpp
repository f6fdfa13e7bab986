/*
 * Tests coroutines that a component starts and that wait for time, frames or conditions. The
 * Script component supplies routines which count beats or leave notes; the tests start them with
 * StartRoutine, advance frames and compare. Stopping, deactivating, destroying and errors are
 * tried both from outside and from within a running routine.
 */
#include "Engine/Core/Time.h"
#include "Engine/Host/FrameLoop.h"
#include "Engine/Scene/RunningRoutine.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

struct Script final : Component {
    // Has no end of its own; it adds a beat after each completed wait until something stops it.
    Routine Repeat(Wait wait) {
        while (true) {
            co_await wait;
            ++beats;
        }
    }

    Routine WaitForSignal() {
        co_await Until([this] { return isSignalled; });
        ++beats;
    }

    // Lets the action end the routine that is running it. The local text is long enough to live on
    // the heap, so reading it afterwards shows that the coroutine's frame is still alive. "went
    // on" appears if the routine gets past its next wait.
    Routine DoAfter(Wait wait, std::function<void()> action) {
        const std::string local = "a text too long to be stored in place";
        co_await wait;
        action();
        Note(local.substr(0, 6));
        co_await NextFrame();
        Note("went on");
    }

    int beats = 0;
    bool isSignalled = false;
};

class RoutineTest : public EngineTest {
protected:
    static Ref<Script> NewScript() { return SceneObject::Create("Script")->Add<Script>(); }

    Ref<Script> script = NewScript();
};

TEST_F(RoutineTest, EachKindOfWaitKeepsItsBeatAtAnyTimeScaleAndFrameRate) {
    // Overshoot has to carry over from one wait to the next. At 60 frames a second 0.125 s is 7.5
    // frames; rounding each wait up to 8 would give 15 beats in 120 frames instead of 16. At scale
    // 1.5 two seconds hold 3 s of game time, hence 24.
    const struct {
        Wait wait;
        float timeScale;
        int framesASecond;
        int beatsInTwoSeconds;
    } cases[] = {
        {Seconds(0.1f), 1, 60, 20},      {Seconds(0.125f), 1, 60, 16},   {Seconds(0.125f), 1, 25, 16},
        {Seconds(0.125f), 1.5f, 60, 24}, {Seconds(0.1f), 0, 60, 0},      {Seconds(0), 1, 60, 120},
        {Seconds(0), 0, 60, 0},          {RealSeconds(0.1f), 0, 60, 20}, {RealSeconds(0.1f), 10, 60, 20},
        {NextFrame(), 0, 60, 120},       {EndOfFrame(), 0, 60, 120},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        // Uses a new counter per case because the routines of earlier cases keep running beside
        // it.
        const Ref<Script> counter = NewScript();
        Time::SetScale(each.timeScale);
        counter->StartRoutine(counter->Repeat(each.wait));
        for (int i = 0; i < 2 * each.framesASecond; ++i) FrameLoop::Run(1.0 / each.framesASecond);
        EXPECT_EQ(counter->beats, each.beatsInTwoSeconds);
    }
}

TEST_F(RoutineTest, AWaitDoesNotEndInTheFrameInWhichItBegan) {
    // Posted work runs ahead of the routine stage, so both waits begin before this frame's
    // routines are resumed. Neither may end until the following frame, not even one of 0 seconds.
    FrameLoop::Post({script, [&] {
                         script->StartRoutine(script->Repeat(NextFrame()));
                         script->StartRoutine(script->Repeat(Seconds(0)));
                     }});
    RunFrames();
    EXPECT_EQ(script->beats, 0);
    RunFrames();
    EXPECT_EQ(script->beats, 2);
}

TEST_F(RoutineTest, UntilWaitsForItsConditionAndNotAtAllWhenThatHolds) {
    const RoutineHandle routine = script->StartRoutine(script->WaitForSignal());
    RunFrames(3);
    EXPECT_TRUE(routine.IsRunning());

    script->isSignalled = true;
    RunFrames();
    EXPECT_EQ(script->beats, 1);
    EXPECT_FALSE(routine.IsRunning());

    // The condition already holds, so the routine runs to its end inside StartRoutine and the beat
    // is there without another frame.
    script->StartRoutine(script->WaitForSignal());
    EXPECT_EQ(script->beats, 2);
}

TEST_F(RoutineTest, ARoutineThatEndsItselfRunsOnToItsNextWait) {
    Ref<Script> victim;
    RoutineHandle routine;
    // Captures by reference, since victim and routine are assigned anew in the loop before the
    // action is called.
    const std::function<void()> waysToEnd[] = {
        [&] { routine.Stop(); },
        [&] { victim->StopRoutines(); },
        [&] { victim->Object().Destroy(); },
        [&] {
            // Being active again does not bring back a routine that the deactivation ended.
            victim->Object().SetActive(false);
            victim->Object().SetActive(true);
        },
    };
    for (const std::function<void()>& end : waysToEnd) {
        victim = NewScript();
        routine = victim->StartRoutine(victim->DoAfter(NextFrame(), end));
        // The first frame runs the action; the other two would bring out "went on" if the routine
        // had survived.
        RunFrames(3);
        EXPECT_THAT(TakeNotes(), ElementsAre("a text"));
        EXPECT_EQ(RunningRoutine::Count(), 0u);
    }
}

TEST_F(RoutineTest, ARoutineMayStopAndStartOthersInTheSameFrame) {
    RoutineHandle later;
    // Runs before the routine it stops and adds a hundred during the same pass. Those first beat
    // in the second frame, giving 100; had the stopped one lived on, there would be 102.
    script->StartRoutine(script->DoAfter(NextFrame(), [&] {
        later.Stop();
        for (int i = 0; i < 100; ++i) script->StartRoutine(script->Repeat(NextFrame()));
    }));
    later = script->StartRoutine(script->Repeat(NextFrame()));

    RunFrames(2);
    EXPECT_EQ(script->beats, 100);
}

TEST_F(RoutineTest, OutlastsDisablingButDoesNotBeginOnAnInactiveObject) {
    script->StartRoutine(script->Repeat(NextFrame()));
    // Disabling the component leaves its routine running, whereas deactivating the object below
    // ends it.
    script->SetEnabled(false);
    RunFrames();
    EXPECT_EQ(script->beats, 1);

    script->Object().SetActive(false);
    EXPECT_FALSE(script->StartRoutine(script->Repeat(NextFrame())).IsRunning());
    RunFrames();
    EXPECT_EQ(script->beats, 1);
}

TEST_F(RoutineTest, FollowingADeadRefEndsThatRoutineOnly) {
    // A default Ref is empty, and following it abandons the routine before its note. The neighbour
    // still beats in both frames.
    script->StartRoutine(script->DoAfter(NextFrame(), [] { Ref<Script>()->StopRoutines(); }));
    script->StartRoutine(script->Repeat(NextFrame()));

    RunFrames(2);
    EXPECT_THAT(TakeNotes(), IsEmpty());
    EXPECT_EQ(script->beats, 2);
    EXPECT_THAT(TakeErrors(), ElementsAre("Script: followed an empty reference to Script"));
}

}  // namespace
}  // namespace Tests
