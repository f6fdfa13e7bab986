/*
 * Sends presses, moves, wheel turns and focus changes to canvases and checks which objects hear of
 * them and in what order. Touchable writes each event down as a note, and the Key template puts it
 * above a graphic that takes the pointer, so a touch on the graphic must find its handler in the
 * parent. Tap(), Press(), Move() and Release() take canvas units, with the centre at middle.
 * ScrollView is tested through the same gestures, since a drag has to take the pointer away from
 * the key it began on.
 */
#include "Engine/Core/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/ScrollView.h"
#include "Tests/Support/ScreenTest.h"

namespace Tests {
namespace {

/// Notes its pointer events, and shrinks under the finger as the game's buttons do.
struct Touchable final : Widget, IPointerHandler {
    void OnPointerDown() override {
        Note(Object().Name() + " down");
        // Leaves 160 of the 200 units, so a finger near the edge finds itself outside the key it
        // has just pressed.
        GetTransform().SetLocalScale(Vec3(0.8f));
    }
    void OnPointerUp() override {
        Note("up");
        GetTransform().SetLocalScale(Vec3(1));
    }
    void OnPointerExit() override { Note("exit"); }
    void OnPointerClick() override { Note("click"); }
};

// Lets the templates below name Touchable as a component.
const ComponentRegistration<Touchable> registration;

class PointerTest : public ScreenTest {
protected:
    PointerTest() {
        // Touchable stands on the parent and the image on the child.
        Write("Key", "{Touchable: {}, Rect: {size: 200}, children: [{Image: {takesPointer: true}}]}");
    }

    /// A viewport of 400 by 400 in the middle, over 2,000 units of content.
    Ref<ScrollView> CreateList() {
        // The layout stacks 200 + 1600 + 200 units, so 1600 of them can be scrolled.
        return CreateCanvas(R"(
          - use: Templates/UI/ScrollList
            Rect: {size: 400}
            set:
              Content:
                VerticalLayout: {}
                children: [{name: First, use: Key}, {Rect: {size: 1600}}, {name: Last, use: Key}])")
            ->FindInChildren<ScrollView>();
    }

    const Vec2 middle{540, 960};
};

TEST_F(PointerTest, AClickNeedsPressAndReleaseOnOneHandler) {
    CreateCanvas("[{name: A, use: Key}, {name: B, use: Key, position: [300, 0]}]");
    // Inside the key while it reaches 100 from its middle, outside once pressing has shrunk that
    // to 80. The click must come all the same.
    Tap(middle + Vec2(95, 0));
    EXPECT_THAT(TakeNotes(), ElementsAre("A down", "up", "click"));

    Press(middle);
    // Lands on B, which hears nothing, because the press belongs to A. A gets its exit and its up
    // but no click.
    Move(middle + Vec2(300, 0));
    Release(middle + Vec2(300, 0));
    EXPECT_THAT(TakeNotes(), ElementsAre("A down", "exit", "up"));

    Press(middle);
    // Losing the focus ends the press at once, so the release that follows adds no note.
    Input::Queue(FocusEvent{false});
    Release(middle);
    EXPECT_THAT(TakeNotes(), ElementsAre("A down", "exit", "up"));
}

TEST_F(PointerTest, TheTopmostGraphicThatTakesTouchesGetsThem) {
    const Ref<SceneObject> canvas = CreateCanvas(R"(
      - {name: Under, use: Key}
      - {name: Popup, CanvasGroup: {}, Image: {takesPointer: true}}
      - {name: Decoration, Image: {}})");
    // Popup covers Under and takes the touch without a handler, so the touch ends there.
    // Decoration lies on top of both but takes no pointer and is passed over.
    Tap(middle);
    EXPECT_THAT(TakeNotes(), IsEmpty());

    // As a tutorial lifts a button above its dimming.
    SceneObject& under = Named(canvas, "Under");
    const Ref<Canvas> lift = under.Add<Canvas>();
    lift->SetSortingOrder(10005);
    under.Add<Raycaster>();
    Tap(middle);
    EXPECT_THAT(TakeNotes(), ElementsAre("Under down", "up", "click"));

    // Puts the key back beneath the popup, which blocks it again until its group is told not to.
    lift->RemoveFromObject();
    const Ref<CanvasGroup> popup = canvas->FindInChildren<CanvasGroup>();
    popup->SetBlocksRaycasts(false);
    Press(middle);
    // Between press and release the popup starts to block again. The release then lands on the
    // popup, so the key gets an exit instead of a click.
    popup->SetBlocksRaycasts(true);
    Release(middle);
    EXPECT_THAT(TakeNotes(), ElementsAre("Under down", "exit", "up"));
}

TEST_F(PointerTest, AGroupThatLetsTouchesThroughKeepsEverythingBelowItOutOfReach) {
    const Ref<SceneObject> canvas = CreateCanvas(
        "[{name: Tab, CanvasGroup: {}, children: [{name: Cell, children: [{name: Key, use: Key}]}]}]");
    SceneObject& key = Named(canvas, "Key");
    EXPECT_TRUE(CanvasGroup::LetsTouchesReach(key));

    // Set two levels above the key: the setting reaches every object below the group, and the
    // group's own object too.
    Named(canvas, "Tab").Find<CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_FALSE(CanvasGroup::LetsTouchesReach(key));
    EXPECT_FALSE(CanvasGroup::LetsTouchesReach(Named(canvas, "Tab")));
    Tap(middle);
    EXPECT_THAT(TakeNotes(), IsEmpty()) << "as the canvas hit test finds";
}

TEST_F(PointerTest, TheStandardButtonClicksOnlyWhileInteractableAndMayDestroyItself) {
    const auto canvas = CreateCanvas(
        "[{CanvasGroup: {isInteractable: false}, children: [{Button: {}, Image: {takesPointer: true}}]}]");
    const Ref<Button> button = canvas->FindInChildren<Button>();
    // The handler destroys the button while its event is still being raised, which the button must
    // survive. The Ref turns false once its object has gone.
    button->Clicked.Add(button, [&] { button->Object().Destroy(); });
    Tap(middle);
    EXPECT_TRUE(button);

    canvas->FindInChildren<CanvasGroup>()->SetInteractable(true);
    Tap(middle);
    // Taps the place where the button was; there is nothing left to receive it.
    Tap(middle);
    EXPECT_FALSE(button);
}

TEST_F(PointerTest, ASecondFingerIsIgnoredOrTakesOver) {
    CreateCanvas("[{name: A, use: Key}, {name: B, use: Key, position: [300, 0]}]");
    const auto twoFingers = [] {
        using enum PointerEvent::Kind;
        // Positions here are display pixels, a tenth of the canvas units: 54 is the middle of A
        // and 84 that of B. Both fingers press and lift within a single frame, the second inside
        // the press of the first.
        for (const PointerEvent& event :
             {PointerEvent{Press, {54, 96}, 1}, PointerEvent{Press, {84, 96}, 2},
              PointerEvent{Release, {84, 96}, 2}, PointerEvent{Release, {54, 96}, 1}}) {
            Input::Queue(event);
        }
        RunFrames();
        // All four events fall into one frame, so pressed and released are both true while nothing
        // is held any more.
        EXPECT_TRUE(Input::WasPointerPressed() && Input::WasPointerReleased() && !Input::IsPointerHeld());
        return TakeNotes();
    };
    // The second press cancels the first, and the late release of the first finger has no effect.
    EXPECT_THAT(twoFingers(), ElementsAre("A down", "exit", "up", "B down", "up", "click"));
    Input::SetMultiTouchEnabled(false);
    EXPECT_THAT(twoFingers(), ElementsAre("A down", "up", "click"));
}

TEST_F(PointerTest, ADragScrollsCancelsTheClickAndGlidesOnDuringAPause) {
    const Ref<ScrollView> list = CreateList();
    const auto scrolled = [&] { return list->Content().GetTransform().LocalPosition().y; };
    Time::SetScale(0);
    // The viewport spans 760 to 1160 and the first key its upper half, so the drag begins on that
    // key.
    Press({540, 1000});
    for (int step = 1; step <= 5; ++step) Move({540, 1000 + 30 * step});
    // The content follows the finger one to one, five moves of 30, although the time scale is 0.
    EXPECT_NEAR(scrolled(), 150, 0.1);
    Release({540, 1150});
    EXPECT_THAT(TakeNotes(), ElementsAre("First down", "exit", "up"));

    RunFor(3);
    const float rest = scrolled();
    // More than 400 means that the glide has carried on well past the 150 of the drag.
    EXPECT_GT(rest, 400);
    RunFor(1);
    EXPECT_EQ(scrolled(), rest);

    // The first key is now above the viewport, where the mask keeps the finger from it.
    Tap({540, 1060 + rest});
    EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(PointerTest, AListSpringsBackFromItsEndsAndObeysWheelAndScripts) {
    const Ref<ScrollView> list = CreateList();
    // 1 is the top of the list and 0 its bottom.
    EXPECT_EQ(list->NormalizedPosition().y, 1);
    Press(middle);
    Move(middle - Vec2(0, 200));
    // Pulling down at the top stretches the list past its end; the release lets it return to
    // exactly 0.
    EXPECT_LT(list->Content().GetTransform().LocalPosition().y, -20);
    Release(middle);
    RunFor(1);
    EXPECT_EQ(list->Content().GetTransform().LocalPosition().y, 0);

    Input::Queue(WheelEvent{-2});
    RunFrames();
    // Below 0.9 means that the wheel has moved the content by more than 160 of its 1600 units.
    EXPECT_LT(list->NormalizedPosition().y, 0.9f);

    // A list that is switched off can still be placed by script but no longer takes drags. The
    // move of 100 units therefore stays within the last key, which spans 760 to 960, and ends in a
    // click.
    list->SetEnabled(false);
    list->SetNormalizedPosition({0, 0});
    // Drops whatever the gestures above have noted.
    TakeNotes();
    Press({540, 800});
    Move({540, 900});
    Release({540, 900});
    EXPECT_THAT(TakeNotes(), ElementsAre("Last down", "up", "click"));
}

}  // namespace
}  // namespace Tests
