/*
 * Runs the whole game through the test host and checks what a player meets from launch onwards:
 * the opening scene, the selected stage, queued scene loads, the debug console and sound. Files
 * written with Write must be in place before Launch or Start brings the game up. Events and scene
 * callbacks are recorded with Note, and TakeNotes then proves their order as well as their number.
 * The audio tests add a bank of sounds and a start scene of their own, and judge the result by
 * listening to a loopback device.
 */
#include "Engine/Audio/AudioDevice.h"
#include "GameAssets/Scripts/Audio/AudioManager.h"
#include "GameAssets/Scripts/GameController.h"
#include "GameAssets/Scripts/SceneManagement/SceneLoader.h"
#include "GameAssets/Scripts/UI/Screens/LoadingScreenUI.h"
#include "Platform/Console/DebugConsole.h"
#include "Tests/Support/GameTest.h"

namespace Tests {

namespace {

class GameFlowTest : public GameTest {
protected:
    static std::string ActiveScene() { return Scene::Active().Object().Name(); }
};

TEST_F(GameFlowTest, ANewPlayerStartsInTheFirstStageBehindTheLoadingScreen) {
    Launch();
    host.RunFrames();
    EXPECT_TRUE(Scene::FindAnywhere<LoadingScreenUI>());
    EXPECT_EQ(Scene::Loaded().size(), 1u);

    host.Wait(1);
    EXPECT_FALSE(Scene::FindAnywhere<LoadingScreenUI>());
    EXPECT_EQ(Global::GameController()->SelectedLevelNumber(), 1);
    EXPECT_THAT(GameController::GetExactLevelConfig(1, false)->Scene().path,
                testing::EndsWith(ActiveScene()));
    EXPECT_FALSE(Scene::FindAnywhere<Platform::DebugConsole>());
}

TEST_F(GameFlowTest, AReturningPlayerStartsInTheLobbyWithEachModesNextStage) {
    // Five completed normal stages make 6 the next one, and two completed elite stages make 3 the
    // next elite one.
    Start(R"({"isFirstLevelCompleted":true,"completedLevels":5,"completedEliteLevels":2})");
    GameController& game = *Global::GameController();
    EXPECT_EQ(ActiveScene(), "Lobby");
    EXPECT_EQ(game.SelectedLevelNumber(), 6);
    const Ref<const Sky> normalSky = Sky::Current();
    game.LevelSelected.Add(Forever, [&] { Note(Format("{0}", game.SelectedLevelNumber())); });

    game.SelectMode(true);
    EXPECT_NE(Sky::Current(), normalSky);
    // Selecting the same stage twice must raise the event twice, which is why "1" appears two
    // times in the notes.
    game.SelectLevel(1);
    game.SelectLevel(1);
    game.LoadMainMenu();
    EXPECT_EQ(game.SelectedLevelNumber(), 3);
    game.SelectMode(false);
    // LoadMainMenu puts the selection back from 1 to 3 but adds no note, since a "3" would
    // otherwise stand before the final "6".
    EXPECT_THAT(TakeNotes(), ElementsAre("3", "1", "1", "6"));
}

TEST_F(GameFlowTest, ALoadAskedForDuringAnotherFollowsIt) {
    Start();
    for (const std::string name : {"A", "B"}) {
        Write(name, "children: [{}]");
        const auto noting = [&](std::string step) {
            // The step is captured by value because the callback runs after the call that made it
            // has returned.
            return Callback<>(Forever, [step] { Note(Format("{0} in {1}", step, ActiveScene())); });
        };
        // Both loads are requested without a frame in between, so B has to wait for A. Only B
        // notes its loading screen, and it appears while A is still the active scene, hence "shown
        // in A".
        SceneLoader::LoadScene({name}, {.LoadingScreenShown = name == "B" ? noting("shown") : Callback<>(),
                                        .SceneLoaded = noting("loaded"),
                                        .LoadingScreenHidden = noting("hidden")});
    }
    host.Wait(2);
    EXPECT_THAT(TakeNotes(),
                ElementsAre("loaded in A", "hidden in A", "shown in A", "loaded in B", "hidden in B"));
    EXPECT_EQ(Scene::Loaded().size(), 2u);
    EXPECT_FALSE(Scene::FindAnywhere<LoadingScreenUI>());
}

TEST_F(GameFlowTest, TheDebugConsoleShowsTheLogWhenItIsSwitchedOn) {
    Write("Parameters/DebugParameters", "isLoggerEnabled: true");
    Start();
    Log::Warning("Low on energy");
    const Ref<Label> lines = Scene::FindAnywhere<Platform::DebugConsole>()->Object().FindInChildren<Label>();
    EXPECT_THAT(lines->Text(), testing::EndsWith(">Low on energy</color>"));
}

class AudioManagerTest : public GameTest {
protected:
    AudioManagerTest() {
        // Shot may stray from normal pitch by up to 0.1, Hum loops, and Nothing has no clip to
        // play.
        Write("Sounds", R"(
            Shot: {id: 1, soundList: [Sounds/Purchase.wav], randomPitch: 0.1}
            Hum: {id: 2, soundList: [Sounds/Purchase.wav], isLooped: true}
            Nothing: {id: 3})");
        Write("DataBanks/AudioBank", "items: [Sounds.Shot, Sounds.Hum, Sounds.Nothing]");
        Write("Scenes/Start",
              "{children: [{AudioManager: {listener: ., menuMusic: Shot}, AudioListener: {}}]}");
    }

    static AudioID Sound(int id) { return AudioID::Create<AudioID>(id); }
    // Takes the loudest sample of a tenth of a second and counts anything above 0.01 as sound.
    bool IsAnythingHeard() const { return std::ranges::max(device->Listen(0.1f)) > 0.01f; }

    std::unique_ptr<AudioDevice> device = AudioDevice::Open(AudioDevice::Output::Loopback);
};

TEST_F(AudioManagerTest, ASoundVariesItsPitchAndItsObjectGoesWhenItHasEnded) {
    Launch();
    host.RunFrames();
    // Ids 0 and 4 are not in the bank and 3 has no clips, so none of them yields a source.
    for (const int id : {0, 3, 4}) EXPECT_FALSE(Sound(id).Play());
    const Ref<AudioSource> shot = Sound(1).Play();
    EXPECT_NE(shot->GetSound().pitch, 1);
    EXPECT_NEAR(shot->GetSound().pitch, 1, 0.1);

    Global::AudioManager()->SetSoundsEnabled(false);
    const Ref<AudioSource> hum = Sound(2).Play();
    // Switching sounds off does not silence the shot that is already playing; the hum asked for
    // afterwards gets a source, but that source is not started.
    EXPECT_TRUE(IsAnythingHeard());
    EXPECT_FALSE(hum->HasBeenStarted());
    EXPECT_THAT(Stored(), HasSubstr(R"("isSoundsEnabled":false)"));

    Time::SetScale(10);
    // The two waits straddle the clip's plain length, from 0.1 s before it to 0.1 s after it, with
    // the time scale at ten.
    host.Wait(shot->GetSound().clip->Length() - 0.1);
    EXPECT_TRUE(shot);
    host.Wait(0.2);
    // The hum was never started, so it has no end that would remove it.
    EXPECT_TRUE(hum && !shot);
}

TEST_F(AudioManagerTest, TheMusicAskedForLastPlaysOnceItIsSwitchedOn) {
    Launch(R"({"isMusicEnabled":false})");
    host.RunFrames();
    AudioManager& audio = *Global::AudioManager();
    audio.PlayMenuMusic();
    audio.PlayGameplayMusic();
    EXPECT_FALSE(IsAnythingHeard());

    audio.SetMusicEnabled(true);
    host.Wait(5);
    EXPECT_TRUE(IsAnythingHeard());
    // Two pieces were asked for, yet a single child hangs under the listener.
    EXPECT_EQ(audio.Listener()->Object().ChildCount(), 1u);
}

}  // namespace

}  // namespace Tests
