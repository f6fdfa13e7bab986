/*
 * Tests the widgets seen during a battle, from the drag area and the speed button to damage
 * numbers, health bars and the hit flash. The drag area is tested on a bare canvas; the others are
 * built from short layouts over a started stage. Many checks hinge on which clock a widget
 * follows, so tests set the time scale to 0 and let time pass to see whether it stands still.
 * Positions are compared in canvas units, by way of the main camera.
 */
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Canvas.h"
#include "GameAssets/Scripts/GeneralParameters.h"
#include "GameAssets/Scripts/UI/DamageScreen.h"
#include "GameAssets/Scripts/UI/FloatingText.h"
#include "GameAssets/Scripts/UI/HUD/HealthBarHUD.h"
#include "GameAssets/Scripts/UI/HUD/StageHealthBarHUD.h"
#include "GameAssets/Scripts/UI/Input/InputController.h"
#include "GameAssets/Scripts/UI/SpeedButton.h"
#include "GameAssets/Scripts/UI/UIController.h"
#include "Tests/Support/BattleTest.h"
#include "Tests/Support/ScreenTest.h"

namespace Tests {

namespace {

using DragAreaTest = ScreenTest;

// The drag area covers the lower half. A tenth of the screen's width is 192 pixels of a screen 1920 wide.
TEST_F(DragAreaTest, ADragReportsEachFramesSidewaysMovementInPixelsOfAReferenceScreen) {
    // The area is 960 units high from the bottom edge, so the press at 1500 misses it and the one
    // at 400 hits. Moving from 540 to 648 is 108 pixels, a tenth of the width, hence 192; going
    // back 54 gives -96. The vertical part of a move is ignored.
    const Ref<SceneObject> canvas = CreateCanvas(
        "[{Rect: {anchor: Bottom, size: [fill, 960]}, Image: {color: clear, takesPointer: true}, "
        "InputController: {}}]");
    Press({540, 1500});
    EXPECT_FALSE(InputController::IsPressed);
    Release({540, 1500});

    Press({540, 400});
    EXPECT_TRUE(InputController::IsPressed);
    EXPECT_EQ(InputController::Horizontal, 0);
    Move({648, 430});
    EXPECT_NEAR(InputController::Horizontal, 192, 0.01);
    // The value is the movement of one frame and not a running total, so a frame without a move
    // brings it back to 0 while the finger is still down.
    RunFrames();
    EXPECT_EQ(InputController::Horizontal, 0);
    Move({594, 300});
    EXPECT_NEAR(InputController::Horizontal, -96, 0.01);
    Release({594, 300});
    EXPECT_FALSE(InputController::IsPressed);
    EXPECT_EQ(InputController::Horizontal, 0);

    Press({540, 400});
    Move({756, 400});
    // The press state is static and outlives the component. Switching the area off in the middle
    // of a drag has to clear it, or the press would remain with no release to end it.
    canvas->SetActive(false);
    EXPECT_FALSE(InputController::IsPressed);
    EXPECT_EQ(InputController::Horizontal, 0);
}

/// The HUD's widgets over a stage of the test's own, each made from a few lines of designer data.
class HudTest : public BattleTest {
protected:
    HudTest() {
        // Keeps the hero from shooting, so that the numbers and hits seen here are the ones a test
        // causes.
        Write("Parameters/DebugParameters", "disableHeroFire: true");
        // The minus sign in the expected texts comes from valueTextFormat here; the widget fills
        // in the amount.
        Write("Battle/Number", R"(
Rect: {size: [fit, 60]}
CanvasGroup: {}
FloatingText: {canvasGroup: ., valueText: ., valueTextFormat: "-{0}"}
Label: {size: 44})");
        Write("Battle/Bar", R"(
Rect: {size: [160, 30]}
Slider: {fill: Fill}
HealthBarHUD: {slider: .}
children: [{name: Fill, Rect: {}}])");
    }

    Ref<SceneObject> CreateWidget(std::string_view yaml) {
        return CreateFrom(yaml, {.parent = Global::UIController()->Object()});
    }

    // Turns a point in the world into the units of widget positions. It uses the camera as it
    // stands at the call, so call it at the moment of the comparison.
    static Vec3 OnScreen(Vec3 world) { return Canvas::FromScreen(Camera::Main()->WorldToScreen(world)); }
};

class SpeedButtonTest : public HudTest {
protected:
    // The tip is a sibling of the button, not a child, so tests reach it through the button's
    // parent. It starts inactive, so a tip found active was shown by a click.
    Ref<SpeedButton> CreateButton() {
        const Ref<SceneObject> root = CreateWidget(R"(
children:
  - name: Speed
    Rect: {anchor: TopRight, size: 150}
    Image: {takesPointer: true}
    ButtonUI: {}
    SpeedButton: {timeText: Caption, button: ., tip: Tip}
    children: [{name: Caption, Label: {text: x1}}]
  - {name: Tip, active: false, Rect: {size: 300}})");
        host.RunFrames();
        return root->FindInChildren<SpeedButton>();
    }

    void Click(const SpeedButton& button) { host.Tap(button.Object()); }

    static std::string Caption(const SpeedButton& button) {
        return button.Object().FindInChildren<Label>()->Text();
    }
};

TEST_F(SpeedButtonTest, BeforeThreeWinsAClickOnlyShowsTheTipWhichComesAndGoesDuringAPause) {
    // Two wins, one short of the three that unlock the speed-up.
    StartStage(R"({"isFirstLevelCompleted":true,"completedLevels":2})");
    const Ref<SpeedButton> button = CreateButton();
    SceneObject& tip = Named(*button->Object().Parent(), "Tip");
    // With the game paused, the tip can come and go only on unscaled time. The click must also
    // leave the pause alone, so the scale stays 0.
    Time::SetScale(0);
    host.RunFrames();

    Click(*button);
    EXPECT_TRUE(tip.IsActive());
    EXPECT_EQ(SpeedButton::CurrentTimeScale, 1);
    EXPECT_EQ(Caption(*button), "x1");
    EXPECT_EQ(Time::Scale(), 0);
    // After 2 seconds the tip is still at full size, and by 2.8 seconds it is gone. Its scale is
    // back at 1 by then, so the next showing does not begin with a shrunken tip.
    host.Wait(2);
    EXPECT_EQ(tip.GetTransform().LocalScale(), Vec3(1));
    host.Wait(0.8);
    EXPECT_FALSE(tip.IsActive());
    EXPECT_EQ(tip.GetTransform().LocalScale(), Vec3(1));
}

TEST_F(SpeedButtonTest, FromThreeWinsClicksAlternateBetweenNormalAndOneAndAHalf) {
    StartStage(R"({"isFirstLevelCompleted":true,"completedLevels":3})");
    // The chosen speed is static, so a value can be left over from an earlier battle. Creating the
    // button has to reset both it and the time scale to 1.
    SpeedButton::CurrentTimeScale = 2;
    const Ref<SpeedButton> button = CreateButton();
    EXPECT_EQ(SpeedButton::CurrentTimeScale, 1);
    EXPECT_EQ(Time::Scale(), 1);

    std::vector<std::pair<std::string, float>> seen;
    // Three clicks, so that the way back to x1 and the start of a second round are both seen. The
    // exact comparison is sound because 1.5 and 1 have exact float values.
    for (int click = 0; click < 3; ++click) {
        Click(*button);
        seen.emplace_back(Caption(*button), Time::Scale());
        EXPECT_EQ(SpeedButton::CurrentTimeScale, Time::Scale());
    }
    EXPECT_THAT(seen, ElementsAre(std::pair("x1.5", 1.5f), std::pair("x1", 1.0f), std::pair("x1.5", 1.5f)));
    EXPECT_FALSE(Named(*button->Object().Parent(), "Tip").IsActive());
}

TEST_F(HudTest, ADamageNumberShowsTheWholeDamageButNeverLessThanOne) {
    StartStage();
    // Fractions are dropped, not rounded: 1.9 shows as 1 and 412.6 as 412. Whatever falls below
    // one, such as 0.7 or even -3, is raised to 1.
    for (const auto& [damage, shown] : std::initializer_list<std::pair<float, std::string_view>>{
             {0.7f, "-1"}, {1.9f, "-1"}, {2.9f, "-2"}, {412.6f, "-412"}, {-3, "-1"}}) {
        FloatingTextCreator::Create(damage, {0, 1, 10});
        // Earlier numbers are still there, as no frame has run, so the newest is taken from the
        // back of the list.
        const auto numbers = Global::UIController()->HUDLayer().FindAllInChildren<FloatingText>();
        EXPECT_EQ(numbers.back()->Object().Find<Label>()->Text(), shown) << damage;
    }

    FloatingTextCreator::Create(50, {0, 1, 10}, Color(1, 0.5f, 0));
    const Ref<FloatingText> coloured =
        Global::UIController()->HUDLayer().FindAllInChildren<FloatingText>().back();
    EXPECT_EQ(coloured->Object().Find<Label>()->GetColor(), Color(1, 0.5f, 0));
}

TEST_F(HudTest, ADamageNumberRisesUpToThirtyUnitsFromItsHitAndFadesAwayOnGameTime) {
    StartStage();
    const Vec3 hit{1, 1, 12};
    std::vector<Ref<FloatingText>> numbers;
    // Many numbers from one point, because each drifts its own way and a single one could not show
    // a spread to both sides.
    for (int i = 0; i < 24; ++i) {
        FloatingTextCreator::Create(10, hit);
        numbers.push_back(Global::UIController()->HUDLayer().FindAllInChildren<FloatingText>().back());
    }
    for (const Ref<FloatingText>& number : numbers)
        EXPECT_THAT(number->Position(), IsNear(OnScreen(hit), 0.01f));

    host.Wait(0.35);
    float leftmost = 0;
    float rightmost = 0;
    for (const Ref<FloatingText>& number : numbers) {
        const Vec3 drift = number->Position() - OnScreen(hit);
        EXPECT_GE(drift.y, 0);
        EXPECT_LE(glm::length(drift), 30.01f);
        leftmost = std::min(leftmost, drift.x);
        rightmost = std::max(rightmost, drift.x);
        // At 0.35 seconds the fade is about halfway, between 0.43 and 0.57.
        EXPECT_NEAR(number->Object().Find<CanvasGroup>()->Alpha(), 0.5f, 0.07f);
    }
    EXPECT_LT(leftmost, -5);
    EXPECT_GT(rightmost, 5);

    // A paused second must not age the numbers. After 0.3 more seconds of game time, 0.65 in
    // total, the object is destroyed and its Ref tests false.
    Time::SetScale(0);
    host.Wait(1);
    EXPECT_TRUE(numbers.front());
    Time::SetScale(1);
    host.Wait(0.3);
    EXPECT_FALSE(numbers.front());
}

TEST_F(HudTest, AMiniBossBarStartsFullAndFollowsItsTargetLateInTheFrame) {
    StartStage();
    const Ref<SceneObject> target = SceneObject::Create("Target", {.position = Vec3(-2, 2, 15)});
    const Ref<HealthBarHUD> bar = Global::GeneralParameters()->HealthBarHUDPrefab().Create(
        {.parent = Global::UIController()->HUDLayer()});
    const Ref<Slider> slider = bar->Object().Find<Slider>();
    EXPECT_EQ(slider->Value(), 1);

    // The bar must jump to its target at once, before any frame runs, and after the move it must
    // have caught up within a single frame.
    bar->SetTarget(target->GetTransform());
    EXPECT_THAT(bar->Position(), IsNear(OnScreen({-2, 2, 15}), 0.01f));
    target->GetTransform().SetPosition({1, 2, 8});
    host.RunFrames();
    EXPECT_THAT(bar->Position(), IsNear(OnScreen({1, 2, 8}), 0.01f));
    bar->SetValue(0.3f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.3f);
}

class BossBarTest : public HudTest {
protected:
    // The two sliders are siblings, and their order decides which is drawn on top. The banner is
    // not switched off in this layout, so the widget itself has to hide it, which the first test
    // checks.
    BossBarTest() {
        StartStage();
        const Ref<SceneObject> root = CreateWidget(R"(
StageHealthBarHUD: {titleText: Name, slider1: One, slider2: Two, stageText: Count, bossIncomingPanel: Banner}
children:
  - {name: One, Slider: {fill: OneFill}, children: [{name: OneFill, Rect: {}}]}
  - {name: Two, Slider: {fill: TwoFill}, children: [{name: TwoFill, Rect: {}}]}
  - {name: Count, Label: {}}
  - {name: Banner, children: [{name: Name, Label: {}}]})");
        bar = root->Find<StageHealthBarHUD>();
        banner = Named(*root, "Banner");
    }

    /// The shown segment count, and the values of the bar on top and of the one below it.
    struct Shown {
        std::string count;
        float top;
        float below;
        // Tells which of the two sliders is on top, so a test can see them change places.
        std::string topName;
    };

    Shown Show(float current) const {
        bar->SetValue(current, 1000);
        SceneObject& root = bar->Object();
        const Ref<Slider> one = Named(root, "One").Find<Slider>();
        const Ref<Slider> two = Named(root, "Two").Find<Slider>();
        // Later siblings are drawn over earlier ones, so the higher index is the bar on top.
        const bool isOneOnTop = one->Object().SiblingIndex() > two->Object().SiblingIndex();
        const Slider& top = isOneOnTop ? *one : *two;
        const Slider& below = isOneOnTop ? *two : *one;
        return {Named(root, "Count").Find<Label>()->Text(), top.Value(), below.Value(), top.Object().Name()};
    }

    Ref<StageHealthBarHUD> bar;
    Ref<SceneObject> banner;
};

TEST_F(BossBarTest, HealthShowsAsTenSegmentsWithTheCurrentOneOnTopOfAFullOne) {
    EXPECT_FALSE(banner->IsActive());
    struct Case {
        float current;
        std::string count;
        float top;
        float below;
    };
    // Each segment holds 100 of the 1000. At 550 five are full and the sixth is half used: x6 with
    // 0.5 on top of a full bar. At exactly 500 the count has already dropped to 5, while the top
    // bar is empty and the full one shows beneath. In the last segment nothing lies below, so that
    // bar is 0, and the count stays at x1 even at zero health.
    for (const Case& step : {Case{1000, "x10", 1, 1}, Case{550, "x6", 0.5f, 1}, Case{500, "x5", 0, 1},
                             Case{50, "x1", 0.5f, 0}, Case{0, "x1", 0, 0}}) {
        const Shown shown = Show(step.current);
        EXPECT_EQ(shown.count, step.count) << step.current;
        EXPECT_NEAR(shown.top, step.top, 1e-4f) << step.current;
        EXPECT_EQ(shown.below, step.below) << step.current;
    }
}

TEST_F(BossBarTest, TheBarsTakeTurnsOnTopOnlyWhenASegmentIsUsedUp) {
    // 1000 and 960 lie in the tenth segment, 890 and 810 in the ninth and 790 in the eighth, so
    // the bars change places twice and the first one ends up on top again.
    const std::string first = Show(1000).topName;
    EXPECT_EQ(Show(960).topName, first);
    const std::string second = Show(890).topName;
    EXPECT_NE(second, first);
    EXPECT_EQ(Show(810).topName, second);
    EXPECT_EQ(Show(790).topName, first);
}

TEST_F(BossBarTest, TheBannerAnnouncesEachBossForAboutFiveSecondsOfGameTime) {
    // Two names in a row, so the banner has to come up again after it has closed once.
    for (const std::string_view boss : {"Queen", "Queen Mother"}) {
        bar->SetName(std::string(boss));
        EXPECT_TRUE(banner->IsActive());
        EXPECT_EQ(Named(*banner, "Name").Find<Label>()->Text(), boss);
        host.Wait(0.6);
        EXPECT_EQ(banner->GetTransform().LocalScale(), Vec3(1)) << boss;
        // The pause lasts longer than the banner would, so a banner running on real time would be
        // gone. Five more seconds of game time, about 5.6 in total, then close it.
        Time::SetScale(0);
        host.Wait(6);
        EXPECT_TRUE(banner->IsActive());
        Time::SetScale(1);
        host.Wait(5);
        EXPECT_FALSE(banner->IsActive()) << boss;
    }

    bar->SetName("Late");
    host.Wait(0.1);
    // Switched off 0.1 seconds in, while the banner is still opening. It must be hidden and put
    // back to full scale, or the next one would start from a half-finished size.
    bar->Object().SetActive(false);
    EXPECT_FALSE(banner->IsActive());
    EXPECT_EQ(banner->GetTransform().LocalScale(), Vec3(1));
}

TEST_F(HudTest, EveryHitOnTheHeroFlashesTheScreenAndItFadesAfterAQuarterSecond) {
    StartStage();
    const Ref<CanvasGroup> flash =
        CreateWidget("CanvasGroup: {alpha: 0}\nDamageScreen: {canvasGroup: .}")->Find<CanvasGroup>();
    // The flash is at full strength as soon as the damage is dealt, with no frame in between, and
    // it still is after 0.2 seconds.
    Hero().DealDamage(1);
    EXPECT_EQ(flash->Alpha(), 1);
    host.Wait(0.2);
    EXPECT_EQ(flash->Alpha(), 1);
    host.Wait(0.5);
    const float fading = flash->Alpha();
    EXPECT_GT(fading, 0);
    EXPECT_LT(fading, 0.5f);

    // Hits again in the middle of the fade. The flash must start over at full strength, and 1.1
    // seconds later it has faded out completely.
    Hero().DealDamage(1);
    EXPECT_EQ(flash->Alpha(), 1);
    host.Wait(1.1);
    EXPECT_EQ(flash->Alpha(), 0);
}

}  // namespace

}  // namespace Tests
