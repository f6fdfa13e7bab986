/*
 * Runs the whole game with a simulated ad service and checks what rewarded videos, the consent
 * dialog and analytics do. CreateButton() hooks a button and the event bus up to notes, so the
 * order of started, completed and paid can be read off afterwards. Faults and settings are put in
 * place before the game starts when they must apply from the first load. The analytics cases raise
 * events on the bus and compare the log, the stored attempt counters and the files that result.
 */
#include "Engine/Input/Input.h"
#include "Engine/Storage/Preferences.h"
#include "GameAssets/Scripts/Ads/AdsManager.h"
#include "GameAssets/Scripts/Ads/RewardedButton.h"
#include "GameAssets/Scripts/GameController.h"
#include "GameAssets/Scripts/Services/IAP/IAPBank.h"
#include "GameAssets/Scripts/UI/Screens/LoadingScreenUI.h"
#include "GameAssets/Scripts/UI/UIController.h"
#include "Platform/Ads/ConsentService.h"
#include "Platform/Ads/RewardedVideo.h"
#include "Platform/Analytics/Journal.h"
#include "Tests/Support/GameTest.h"

namespace Tests {

namespace {

using Platform::AdService;

class AdsTest : public GameTest {
protected:
    // Needs a started game, since the button goes under the UI controller. Call it once in a test:
    // the listeners on the event bus are added anew by each call, and a second one would double
    // every note.
    SceneObject& CreateButton() {
        const Ref<SceneObject> object =
            CreateFrom("{use: Templates/UI/RewardedButton, RewardedButton: {placement: ad_rewarded_flip}}",
                       {.parent = Global::UIController()->Object()});
        object->Find<RewardedButton>()->Rewarded.Add(Forever, [] { Note("paid"); });
        EventBus::RWStarted.Add(Forever,
                                [](std::string_view placement) { Note(Format("started {0}", placement)); });
        EventBus::RWCompleted.Add(
            Forever, [](std::string_view placement) { Note(Format("completed {0}", placement)); });
        // Lets the new button go through its first frames before a test taps it.
        host.RunFrames();
        return *object;
    }

    static Ref<Platform::RewardedVideo> Video() { return Scene::FindAnywhere<Platform::RewardedVideo>(); }
    // Child 0 and child 1 stand for two states of the button, and exactly one of them may show.
    static bool ShowsReady(SceneObject& button) {
        return button.Child(1).IsActive() && !button.Child(0).IsActive();
    }
};

TEST_F(AdsTest, AWatchedVideoPaysAndAClosedOneDoesNot) {
    Start();
    SceneObject& button = CreateButton();
    // The video has to run to its end although game time stands still.
    Time::SetScale(0);
    host.Tap(button);
    // Just short of the end of the video, which is over by 5.1 seconds, as the second half shows.
    host.Wait(4.8);
    // The video covers the game, so a touch cannot get through to the button.
    EXPECT_FALSE(host.CanReach(button));
    // Closes the video early. It counts as started but neither completes nor pays.
    host.Tap(Video()->Object().FindInChildren<Button>()->Object());
    host.Wait(1);
    EXPECT_THAT(TakeNotes(), ElementsAre("started ad_rewarded_flip"));

    host.Tap(button);
    host.Wait(5.1);
    EXPECT_THAT(TakeNotes(), ElementsAre("started ad_rewarded_flip", "completed ad_rewarded_flip", "paid"));
    // The video has removed itself, and the button offers the next one.
    EXPECT_TRUE(ShowsReady(button) && !Video());
}

TEST_F(AdsTest, ScriptsSeeNoPointerAndNoKeyWhileAVideoPlays) {
    Start();
    host.Tap(CreateButton());
    // The first pass checks three seconds into the video, the second at six, when it is over. The
    // same key and press must go unseen in the first pass and be seen in the second.
    for (const bool isOver : {false, true}) {
        host.Wait(3);
        Input::Queue(KeyEvent{"U", true});
        host.Press({10, 10});
        EXPECT_THAT(
            (std::array{Input::WasKeyPressed("U"), Input::WasPointerPressed(), Input::IsPointerHeld()}),
            testing::Each(isOver));
        // Ends the press in both passes, so the second begins with no finger down.
        host.Release();
        EXPECT_EQ(Input::WasPointerReleased(), isOver);
    }
}

TEST_F(AdsTest, AButtonThatIsGoneWhenItsVideoEndsIsSkipped) {
    Start();
    SceneObject& button = CreateButton();
    host.Tap(button);
    // Destroyed while its video plays. The completion is still announced on the bus, but the
    // button's own reward does not fire.
    button.Destroy();
    host.Wait(6);
    EXPECT_THAT(TakeNotes(), ElementsAre("started ad_rewarded_flip", "completed ad_rewarded_flip"));
}

TEST_F(AdsTest, FailuresPayNothingAndLoadingGoesOnUntilItWorks) {
    // Set before the start, so that the very first attempt to load fails as well.
    AdService::SetFaults({.loadingFails = true});
    Start();
    SceneObject& button = CreateButton();
    host.Wait(7);
    host.Tap(button);
    EXPECT_FALSE(ShowsReady(button));
    EXPECT_THAT(TakeNotes(), IsEmpty());

    // Replaces the whole set of faults, so loading works again from here on. The next attempt
    // comes within two seconds, without any call from the test.
    AdService::SetFaults({.displayFails = true});
    host.Wait(2);
    host.Tap(button);
    host.Wait(6);
    // The video is announced as started, but without being shown it neither completes nor pays.
    EXPECT_THAT(TakeNotes(), ElementsAre("started ad_rewarded_flip"));
    EXPECT_TRUE(ShowsReady(button));
}

TEST_F(AdsTest, DebugModeAndPremiumPayAtOnceWithoutAVideo) {
    // Keeps a video from ever being ready, so the payments below cannot come from one.
    AdService::SetFaults({.loadingFails = true});
    Start();
    SceneObject& button = CreateButton();
    Global::AdsManager().SetEnabledDebugMode(true);
    // Holds right after the switch, without a frame in between.
    EXPECT_TRUE(ShowsReady(button));
    host.Tap(button);

    Global::AdsManager().SetEnabledDebugMode(false);
    Global::SavesManager().SetPremium();
    host.Tap(button);
    // Neither payment comes with a started or completed note.
    EXPECT_THAT(TakeNotes(), ElementsAre("paid", "paid"));
}

// Runs the same test once for each save in the list below.
class ConsentTest : public AdsTest, public testing::WithParamInterface<const char*> {};

TEST_P(ConsentTest, TheConsentDialogHoldsTheGameUntilItIsAnswered) {
    // Has to be written before the launch, which reads whether to ask.
    Write("Platform/Settings", "asksForConsent: true");
    Launch(GetParam());
    host.Wait(3);
    // While the dialog is open, time stands still, the loading screen stays up and no second scene
    // is loaded.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Scene::FindAnywhere<LoadingScreenUI>()->IsShown());
    EXPECT_EQ(Scene::Loaded().size(), 1u);

    SceneObject& decline = Scene::FindAnywhere<Button>()->Object();
    host.Tap(decline);
    host.Wait(1);
    EXPECT_EQ(Time::Scale(), 1);
    // The answer lets the scene that was held back load beside the first.
    EXPECT_EQ(Scene::Loaded().size(), 2u);
    EXPECT_THAT(TakeLog("consent"), ElementsAre("Kinda close consent flow"));

    EventBus::GloryChestOpened.Raise(1);
    // Consent was declined, so an event raised in the game leaves no line in the file.
    EXPECT_EQ(data.Read("analytics.jsonl"), "");
}

// A new player goes into the first stage, a returning one to the lobby: either way waits for the answer.
INSTANTIATE_TEST_SUITE_P(NewAndReturningPlayers, ConsentTest,
                         testing::Values("", R"({"isFirstLevelCompleted":true,"completedLevels":2})"));

using AnalyticsTest = GameTest;

TEST_F(AnalyticsTest, StageEventsTellFirstTriesFromReplaysInEachMode) {
    // Four stages are done, so 5 is the one to beat and 2 is a replay. Of the elite stages one is
    // done, so there 2 is a first try.
    Start(R"({"isFirstLevelCompleted":true,"completedLevels":4,"completedEliteLevels":1})");
    // The rows build on each other: the second start of stage 5 is attempt 2 because the first row
    // has counted already, while the failure between them keeps the number of its start. A replay
    // stays silent until it is completed.
    const std::tuple<bool, const Event<int>&, int, std::string> cases[] = {
        {false, EventBus::LevelStarted, 5, R"(level_started : {"level":"5","attempt":"1"})"},
        {false, EventBus::LevelFailed, 5, R"(level_failed : {"level":"5","attempt":"1"})"},
        {false, EventBus::LevelStarted, 5, R"(level_started : {"level":"5","attempt":"2"})"},
        {false, EventBus::LevelStarted, 2, ""},
        {false, EventBus::LevelFailed, 2, ""},
        {false, EventBus::LevelCompleted, 2,
         R"(level_replay : {"level":"2","last_normal_level":"5","last_elite_level":"2"})"},
        {true, EventBus::LevelStarted, 2, R"(level_elite_started : {"level":"2","attempt":"1"})"},
        {true, EventBus::LevelCompleted, 2, R"(level_elite_completed : {"level":"2","attempt":"1"})"},
    };
    for (const auto& [isElite, event, stage, echo] : cases) {
        // The events carry just a stage number, so the mode has to be chosen before they are
        // raised.
        Global::GameController()->SelectMode(isElite);
        event.Raise(stage);
        // Taking the log also empties it, so each row is compared with its own output alone.
        EXPECT_EQ(TakeLog("[Analytics]"),
                  echo.empty() ? std::vector<std::string>()
                               : std::vector{"<color=green>[Analytics] >> " + echo + "</color>"});
    }
    // Each mode counts its attempts under its own key, and replays of stage 2 add nothing to
    // either.
    EXPECT_EQ(Preferences::GetInt("level_5_attempt"), 2);
    EXPECT_EQ(Preferences::GetInt("level_2_elite_attempt"), 1);
}

TEST_F(AnalyticsTest, ABoughtProductIsReportedByItsStoreId) {
    Start(R"({"isFirstLevelCompleted":true})");
    // The expected id is taken from the product itself, so the test holds when the shop's list
    // changes.
    const IAPConfig& product = *Global::IAPBank()->Items().at(0);
    EventBus::IAPPurchased.Raise(product);
    EXPECT_THAT(TakeLog("[Analytics]"),
                ElementsAre(Format(R"(<color=green>[Analytics] >> iap_purchased : {"id":"{0}"}</color>)",
                                   product.ProductID())));
}

TEST_F(AnalyticsTest, EventsAndActivationsAreKeptAsJsonLinesInFilesOfBoundedSize) {
    Start(R"({"isFirstLevelCompleted":true})");
    // The quotes in the name have to be escaped, or the line would no longer be valid JSON.
    EventBus::TurretUpgraded.Raise("Big \"Gun\"", 2);
    EXPECT_THAT(
        data.Read("analytics.jsonl"),
        testing::EndsWith(R"("event":"turret_upgraded","parameters":{"item":"Big \"Gun\"","level":"2"}})"
                          "\n"));

    for (const bool hasFocus : {false, true}) Input::Queue(FocusEvent{hasFocus});
    host.RunFrames();
    // Counts the lines of the whole file, including any written before the focus changed.
    EXPECT_EQ(std::ranges::count(data.Read("social.jsonl"), '\n'), 2);

    // At least 800,000 bytes in all, so that the journal has to move older lines to the .old file
    // and drop what no longer fits.
    for (int i = 0; i < 40; ++i) EventBus::ItemUpgraded.Raise(std::string(20'000, 'x'), i);
    for (const char* file : {"analytics.jsonl", "analytics.jsonl.old"})
        EXPECT_LE(data.Read(file).size(), Platform::Journal::SizeLimit);
    // The newest event must be in the current file and not in the old one.
    EXPECT_THAT(data.Read("analytics.jsonl"), HasSubstr(R"("level":"39")"));
}

}  // namespace

}  // namespace Tests
