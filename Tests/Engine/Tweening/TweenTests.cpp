/*
 * Drives the tween engine through simulated time and checks where an object stands after each
 * stretch of it. The fixture owns one object with its transform, and sliding that along Right lets
 * X() tell how far a tween has come. Callbacks leave notes, which TakeNotes() hands over and
 * clears, so a later look shows just what has happened since. Timeline::Count() tells how many
 * tweens are still alive, and a time scale of 0 serves as the pause.
 */
#include "Engine/Core/Time.h"
#include "Engine/Tweening/Tweens.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

class TweenTest : public EngineTest {
protected:
    Tween Slide(float to, float duration) { return Tweens::Move(transform, Axis::Right * to, duration); }
    float X() const { return transform.Position().x; }

    // The note is captured by value, as the callback runs long after the argument has gone.
    static Callback<> Noting(std::string note) {
        return {Forever, [note] { Note(note); }};
    }

    // Must stay above transform, which refers into it: members are initialised in the order of
    // their declaration.
    Ref<SceneObject> object = SceneObject::Create("Target");
    Transform& transform = object->GetTransform();
};

TEST_F(TweenTest, EachEaseHasItsShapeAndEndsExactly) {
    // Shares of the way after a quarter of the time: InQuad gives 0.25 * 0.25 = 0.0625, OutQuad 1
    // - 0.75 * 0.75 = 0.4375. InBack first moves away from its goal, hence the negative share.
    const std::pair<Ease, float> atAQuarter[] = {
        {Ease::Linear, 0.25f},     {Ease::InQuad, 0.0625f},    {Ease::OutQuad, 0.4375f},
        {Ease::OutCubic, 0.5781f}, {Ease::InOutSine, 0.1464f}, {Ease::InBack, -0.0641f},
        {Ease::OutBack, 0.8174f},
    };
    for (const auto& [ease, share] : atAQuarter) {
        SCOPED_TRACE(EnumName(ease));
        // From 0.1 to 1.1 is one unit, so a share can be added to the start as it is.
        transform.SetPosition(Axis::Right * 0.1f);
        Slide(1.1f, 1).SetEase(ease);
        RunFor(0.25);
        EXPECT_NEAR(X(), 0.1f + share, 1e-3);
        RunFor(0.75);
        EXPECT_EQ(X(), 1.1f);
        EXPECT_EQ(Timeline::Count(), 0u);
    }
}

TEST_F(TweenTest, TakesItsStartValueWhenItsDelayEndsAndEasesOutByDefault) {
    Slide(10, 1).SetDelay(0.5f).OnComplete(Noting("done"));
    RunFor(0.25);
    // Moved while the delay still runs, so the slide has to start from 6 and not from 0. One
    // second in, half of its time is over, and easing out has covered three quarters of the way: 6
    // + 4 * 0.75 = 9.
    transform.SetPosition(Axis::Right * 6.0f);
    RunFor(0.75);
    EXPECT_NEAR(X(), 9, 1e-3);
    EXPECT_THAT(TakeNotes(), IsEmpty());
    RunFor(0.5);
    EXPECT_THAT(TakeNotes(), ElementsAre("done"));
}

TEST_F(TweenTest, LoopsRestartSwingBackOrAddUp) {
    // Position a quarter into the second loop, then at the end. Yoyo returns from 4, so it stands
    // at 3 and ends at 0; Incremental goes on from 4, so it stands at 5 and ends at 8.
    const std::tuple<Loop, float, float> cases[] = {
        {Loop::Restart, 1, 4}, {Loop::Yoyo, 3, 0}, {Loop::Incremental, 5, 8}};
    for (const auto& [kind, earlyInSecondLoop, end] : cases) {
        SCOPED_TRACE(EnumName(kind));
        transform.SetPosition({});
        Slide(4, 1).SetEase(Ease::Linear).SetLoops(2, kind).OnComplete(Noting("done"));
        RunFor(1.25);
        EXPECT_NEAR(X(), earlyInSecondLoop, 1e-3);
        RunFor(1);
        EXPECT_EQ(X(), end);
        // One note for two loops: completion belongs to the whole tween, not to each loop.
        EXPECT_THAT(TakeNotes(), ElementsAre("done"));
    }
}

TEST_F(TweenTest, OnlyRealTimeTweensRunDuringAPause) {
    int counter = 0;
    Slide(1, 0.5f);
    // Half of the second has passed at the check: 900 + 600 / 2 = 1200.
    Tweens::Value(object, 900, 1500, 1, [&](int value) { counter = value; })
        .SetEase(Ease::Linear)
        .UseRealTime();
    Tweens::Delay(object, 0.1f).UseRealTime().OnComplete(Noting("called"));

    Time::SetScale(0);
    RunFor(0.5);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(counter, 1200);
    EXPECT_THAT(TakeNotes(), ElementsAre("called"));
}

TEST_F(TweenTest, ATargetsTweensAreKilledWithOrWithoutCompletion) {
    // Its target is the object and not the transform, so neither Kill(transform) nor
    // Complete(transform) touches it.
    const Tween bystander = Tweens::Delay(object, 9);
    Slide(8, 1).SetEase(Ease::Linear).OnComplete(Noting("killed"));
    RunFor(0.5);
    Tweens::Kill(transform);
    RunFor(1);
    EXPECT_NEAR(X(), 4, 1e-3);

    // Completing skips what is left of the delay too. The slide to 30 begins inside the callback,
    // while Complete() is at work, and must not be completed with the others, or X() would be 30.
    Slide(20, 1).SetDelay(5).OnComplete(object, [&] {
        Note("completed");
        Slide(30, 1);
    });
    // An endless tween has no end to jump to, so it is dropped without its callback.
    Tweens::Turn(transform, Axis::Up, 90, 1).SetLoops(Endless).OnComplete(Noting("endless"));
    Tweens::Complete(transform);
    EXPECT_EQ(X(), 20);
    EXPECT_THAT(TakeNotes(), ElementsAre("completed"));
    EXPECT_TRUE(bystander.IsActive());
    // The bystander and the slide to 30.
    EXPECT_EQ(Timeline::Count(), 2u);
}

TEST_F(TweenTest, MayBeKilledOrCompletedFromItsOwnCallbacks) {
    int updates = 0;
    Tweens::Value(object, 0.0f, 1, 1, [&](float) {
        ++updates;
        Tweens::Kill(object);
    }).OnComplete(Noting("killed"));
    // Completes itself from its own update; the calls in its callback then meet a tween that is
    // already finishing and must not run the callback again. The hundred new tweens make the
    // timeline grow while it is being stepped.
    Tweens::Value(transform, 0.0f, 1, 1, [&](float) { Tweens::Complete(transform); }).OnComplete(object, [&] {
        Tweens::Complete(transform);
        Tweens::Kill(transform);
        for (int i = 0; i < 100; ++i) Tweens::Delay(object, 9);
        Note("completed");
    });

    RunFor(2);
    EXPECT_EQ(updates, 1);
    EXPECT_THAT(TakeNotes(), ElementsAre("completed"));
    EXPECT_EQ(Timeline::Count(), 100u);
}

TEST_F(TweenTest, GoesWithItsTargetOrWhenItFollowsADeadRef) {
    // Destroying the target takes the tween along, so the later Complete() on the kept handle has
    // no effect and leaves no note.
    const Tween slide = Slide(1, 1).OnComplete(Noting("slid"));
    // With Forever as its target this tween outlives the object. The first use of the dead Ref
    // reports an error and ends the tween, which is why there is one error and not one for each
    // frame.
    Tweens::Value(Forever, 0.0f, 1, 1, [target = object](float) { target->SetActive(true); });
    object->Destroy();

    RunFrames();
    slide.Complete();
    RunFor(2);
    EXPECT_THAT(TakeNotes(), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("destroyed SceneObject")));
    EXPECT_EQ(Timeline::Count(), 0u);
}

TEST_F(TweenTest, ASequencePlaysItsStepsOnItsOwnClock) {
    // Joined steps start together, and the next one waits for the longest: slide 0 to 1, scale 0
    // to 2, interval 2 to 3, slide back 3 to 4. At 3.25 a quarter of the way back from 4 is done,
    // which leaves 3.
    Sequence(object)
        .Append(Slide(4, 1).SetEase(Ease::Linear).OnComplete(Noting("first")))
        .Join(Tweens::Scale(transform, Vec3(3), 2).SetEase(Ease::Linear))
        .AppendInterval(1)
        .Append(Slide(0, 1).SetEase(Ease::Linear))
        .UseRealTime()
        .OnComplete(Noting("all"));
    Time::SetScale(0);

    RunFor(1);
    EXPECT_THAT(transform.LocalScale(), IsNear(Vec3(2)));
    EXPECT_THAT(TakeNotes(), ElementsAre("first"));
    RunFor(2.25);
    EXPECT_NEAR(X(), 3, 1e-3);
    RunFor(0.75);
    EXPECT_THAT(TakeNotes(), ElementsAre("all"));
    EXPECT_EQ(Timeline::Count(), 0u);
}

TEST_F(TweenTest, ASequenceLoopsCompletesAndTakesItsStepsWithItWhenKilled) {
    const auto start = [&] {
        transform.SetPosition({});
        return Sequence(object)
            .Append(Slide(4, 1).SetEase(Ease::Linear))
            .Append(Slide(12, 1).SetEase(Ease::Linear).OnComplete(Noting("second")));
    };
    // After 2.25 seconds the second round is a quarter second old. Restart is on its way from 0 to
    // 4 again, at 1; Yoyo runs the last step backwards from 12 to 4, at 10.
    for (const auto& [kind, x] : {std::pair(Loop::Restart, 1), std::pair(Loop::Yoyo, 10)}) {
        start().SetLoops(Endless, kind);
        RunFor(2.25);
        EXPECT_NEAR(X(), x, 1e-3);
        EXPECT_THAT(TakeNotes(), ElementsAre("second"));
        // The steps move the transform, but they belong to the sequence, so killing by the object
        // of the sequence removes them as well.
        Tweens::Kill(object);
        EXPECT_EQ(Timeline::Count(), 0u);
    }
    start().Complete();
    EXPECT_EQ(X(), 12);
}

TEST_F(TweenTest, RotationsGoTheWholeWayRound) {
    // A full turn ends in the rotation it began with, so a blend between the two end rotations
    // would stand still. After 1.25 rounds the object is a quarter turn on, and its Right points
    // up.
    Tweens::Rotate(transform, {0, 0, 360}, 1).SetEase(Ease::Linear).SetLoops(Endless, Loop::Incremental);
    RunFor(1.25);
    EXPECT_THAT(transform.Right(), IsNear(Axis::Up));

    Tweens::Kill(transform);
    // Turns about the object's own Up, which the first part has laid on its side; a quarter of
    // -360 degrees therefore brings Forward to point down.
    Tweens::Turn(transform, Axis::Up, -360, 1).SetEase(Ease::Linear);
    RunFor(0.25);
    EXPECT_THAT(transform.Forward(), IsNear(-Axis::Up));
}

TEST_F(TweenTest, AJumpPeaksHalfway) {
    Tweens::Jump(transform, {10, 2, 0}, 7, 1).SetEase(Ease::Linear);
    RunFor(0.5);
    // Halfway along the straight line lies (5, 1, 0), and the height of 7 is added to that.
    EXPECT_THAT(transform.Position(), IsNear({5, 8, 0}));
    RunFor(0.5);
    EXPECT_EQ(transform.Position(), Vec3(10, 2, 0));
}

TEST_F(TweenTest, APathPassesItsWaypointsSmoothlyAtAnEvenPace) {
    const std::vector<Vec3> waypoints{{0, 0, 3}, {2, 2, 7}, {-2, 1, 13}, {0, 0, 22}};
    const Tween flight = Tweens::Path(transform, waypoints, 5).SetEase(Ease::Linear);
    std::vector<Vec3> trail{transform.Position()};
    for (; flight.IsActive(); trail.push_back(transform.Position())) RunFrames();

    EXPECT_EQ(trail.back(), waypoints.back());
    for (const Vec3& waypoint : waypoints) EXPECT_THAT(trail, testing::Contains(IsNear(waypoint, 0.05f)));
    const float pace = glm::distance(trail[0], trail[1]);
    // Starts at 2 because a change of direction needs two steps. The dot product of 0.99 allows a
    // bend of about 8 degrees between frames.
    for (std::size_t i = 2; i < trail.size(); ++i) {
        const Vec3 step = trail[i] - trail[i - 1];
        ASSERT_NEAR(glm::length(step), pace, pace * 0.1f);
        ASSERT_GT(glm::dot(Normalized(step), Normalized(trail[i - 1] - trail[i - 2])), 0.99f);
    }
}

}  // namespace
}  // namespace Tests
