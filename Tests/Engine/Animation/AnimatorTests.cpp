/*
 * Tests the animator on a small figure with one moving leg, on the popup template and on an arm
 * with a hand to place. The fixture writes a controller and its clips as text, and the tests then
 * set parameters, triggers or states, let time run, and compare transforms and noted events with
 * values worked out from the keys.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Tests/Support/ScreenTest.h"

namespace Tests {
namespace {

struct EventNoter final : Component, IAnimationListener {
    void OnAnimationEvent(std::string_view name) override {
        Note(std::string(name));
        // Changes the state from inside an event, to test that an animator can be redirected while
        // it is raising events.
        if (name == "Interrupt") Object().Find<Animator>()->Play("Move");
    }
};

const ComponentRegistration<EventNoter> registration;

class AnimatorTest : public ScreenTest {
protected:
    AnimatorTest() {
        // In the position, rotation and scale tracks the first number of a key is its time. The
        // leg rests at x = 1 with a scale of 2, so results that build on the rest pose differ from
        // the bare clip values.
        Write("Moves", R"(
            Controller:
              initialState: Move
              states:
                - {name: Move, parameter: Speed, motions: [{clip: Moves.Idle}, {clip: Moves.Walk, at: 2}]}
                - {name: Attack, trigger: Fire, next: Move, motions: [{clip: Moves.Attack}]}
                - {name: Flinch, motions: [{clip: Moves.Flinch}]}
                - {name: Die, trigger: Death, isFinal: true, fade: 0.5, motions: [{clip: Moves.Idle}]}
            Idle: {loops: true}
            Walk:
              loops: true
              tracks: [{target: Leg, ease: Linear, position: [[0, 0, 0, 0], [1, 0, 0, 4]]}]
              events: [{time: 0, name: Step}]
            Attack:
              tracks: [{target: Leg, ease: Linear, rotation: [[0, 0, 0, 0], [1, 0, 180, 0]], scale: [[0, 3, 3, 3]]}]
              events: [{time: 0.5, name: Fire}, {time: 1, name: End}]
            Flinch: {events: [{time: 0.5, name: Interrupt}, {time: 0.5, name: Never}]})");
        figure = CreateFrom(R"(
            Animator: {controller: Moves.Controller}
            EventNoter: {}
            children: [{name: Leg, position: [1, 0, 0], scale: 2}])")
                     ->Find<Animator>();
    }

    const Transform& Leg() const { return figure->Object().Child(0).GetTransform(); }

    Ref<Animator> figure;
};

TEST_F(AnimatorTest, AParameterBlendsClipsOnTopOfTheRestPose) {
    figure->SetFloat("Speed", 0.5f);
    RunFor(0.5);
    // Speed 0.5 is a quarter of the way to Walk at 2. After half a second Walk has moved the leg
    // by 2 along z, and a quarter of that is 0.5. The x of 1 is the rest position.
    EXPECT_THAT(Leg().Position(), IsNear({1, 0, 0.5f}));

    figure->SetFloat("Speed", 9);
    RunFor(2.25);
    // Speed 9 is held at the last motion, so Walk counts in full. In all 2.75 seconds have passed,
    // which is 0.75 into the loop and gives 3. The loop has restarted twice, hence two Steps.
    EXPECT_THAT(Leg().Position(), IsNear({1, 0, 3}));
    EXPECT_THAT(TakeNotes(), ElementsAre("Step", "Step"));
}

TEST_F(AnimatorTest, ATriggeredStateRaisesItsEventsOnceAndLeadsBack) {
    // At the scale of 30 one frame covers much of the clip or all of it, and each event must still
    // be raised exactly once.
    for (const float timeScale : {1.0f, 30.0f}) {
        Time::SetScale(timeScale);
        figure->SetTrigger("Fire");
        // No frame has run since the trigger, so the new state must pose the leg at once: the rest
        // scale of 2 times 3.
        EXPECT_THAT(Leg().LocalScale(), IsNear(Vec3(6)));
        RunFor(0.5 / timeScale);
        // Half of the turn by 180 degrees is done, so the leg faces right.
        EXPECT_THAT(Leg().Forward(), IsNear(Axis::Right));
        RunFor(2);
        EXPECT_THAT(TakeNotes(), ElementsAre("Fire", "End"));
        EXPECT_THAT(Leg().LocalScale(), IsNear(Vec3(2)));
    }
    figure->Play("Flinch");
    RunFor(1);
    // Both events of Flinch lie at 0.5. The first makes the listener play Move, so the second
    // belongs to a state that has been left and is not raised.
    EXPECT_THAT(TakeNotes(), ElementsAre("Interrupt"));
}

TEST_F(AnimatorTest, AFinalStateFadesInAndIgnoresTriggers) {
    figure->SetTrigger("Fire");
    figure->SetTrigger("Death");
    figure->SetTrigger("Fire");
    RunFor(0.25);
    EXPECT_EQ(figure->StateName(), "Die");
    // Die fades in over 0.5 seconds. Halfway, the scale lies between the 6 of Attack and the 2 of
    // the rest pose. The second Fire has not led away from Die.
    EXPECT_THAT(Leg().LocalScale(), IsNear(Vec3(4)));
    EXPECT_THROW(figure->Play("Dance"), ScriptError);
}

TEST_F(AnimatorTest, ThePopupShowsAndHidesDuringAPauseWhileGameTimeStands) {
    const auto popup =
        CreateCanvas("[{use: Templates/UI/Popup, EventNoter: {}}]")->FindInChildren<Animator>();
    const Ref<CanvasGroup> group = popup->Object().Find<CanvasGroup>();
    Time::SetScale(0);
    // Control case: the figure runs on game time, so its Fire and End must be missing from the
    // notes below.
    figure->SetTrigger("Fire");
    popup->Play("Show");
    EXPECT_EQ(group->Alpha(), 0);

    RunFor(1);
    EXPECT_EQ(group->Alpha(), 1);
    // A finished clip must stop writing its values, or the next frames would overwrite this alpha.
    group->SetAlpha(0.5f);
    RunFrames();
    EXPECT_EQ(group->Alpha(), 0.5f);

    popup->Play("Hide");
    RunFor(1);
    EXPECT_THAT(TakeNotes(), ElementsAre("OnScreenShown", "OnScreenHidden"));
}

TEST_F(AnimatorTest, AHandReachesItsGoalAndTheHeadLooksWhileAListenerAsks) {
    Write("Still", "");
    const Ref<SceneObject> hero = CreateFrom(R"(
        Animator: {controller: Still, head: Head, rightArm: {shoulder: Shoulder, elbow: Elbow, hand: Hand}}
        children:
          - {name: Head, position: [0, 2, 0]}
          - {name: Shoulder, children: [{name: Elbow, position: [0, -1, 0], children: [{name: Hand, position: [0, -1, 0]}]}]})");
    const Transform& hand = Named(hero, "Hand").GetTransform();
    // About 1.33 from the shoulder, within the arm's length of 2. The listener captures the goal
    // by reference, so a later change takes effect in the next pass.
    Vec3 goal(0.5f, 0.3f, 1.2f);
    hero->Find<Animator>()->IKPass.Add(hero, [&](Rig& rig) {
        rig.Reach(Hand::Right, goal, 1, AngleAxis(90, Axis::Up), 1);
        rig.LookAt({-5, 2, 0}, 1);
    });
    RunFrames();
    EXPECT_THAT(hand.Position(), IsNear(goal));
    EXPECT_THAT(hand.Forward(), IsNear(Axis::Right));
    EXPECT_THAT(Named(hero, "Head").GetTransform().Forward(), IsNear(-Axis::Right));

    goal = {0, 0, 9};
    RunFrames();
    // The goal is out of reach, so the arm stretches straight towards it and ends at its full
    // length of 2.
    EXPECT_THAT(hand.Position(), IsNear({0, 0, 2}));

    hero->Find<Animator>()->IKPass.Remove(hero);
    RunFrames();
    // Without the listener nothing asks for a reach, and the hand hangs at its rest position
    // again.
    EXPECT_THAT(hand.Position(), IsNear({0, -2, 0}));
}

}  // namespace
}  // namespace Tests
