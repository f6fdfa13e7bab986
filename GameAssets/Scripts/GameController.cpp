/*
 * Moves the game between the lobby and the stages. Once GameInitialized arrives, it opens the
 * lobby, or goes straight into a stage as long as the first level has not been completed. Scene
 * loads report back through callbacks, which show the matching screen and start its music. The
 * selected number and mode together determine the stage's configuration, so both must be set
 * before LaunchCurrentLevel.
 */
#include "GameAssets/Scripts/GameController.h"

#include "GameAssets/Scripts/Ads/AdsManager.h"
#include "GameAssets/Scripts/Audio/AudioManager.h"
#include "GameAssets/Scripts/EventBus.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Levels/LevelsParameters.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"
#include "GameAssets/Scripts/SceneManagement/SceneLoader.h"
#include "GameAssets/Scripts/UI/Screens/GameplayScreenUI.h"
#include "GameAssets/Scripts/UI/Screens/LobbyScreenUI.h"
#include "GameAssets/Scripts/UI/UIController.h"

namespace Kelvarn {

const ComponentRegistration<GameController> registration;

void GameController::Describe(Fields& fields) {
    fields("mainScene", mainScene);
    fields("normalSkybox", normalSkybox);
    fields("eliteSkybox", eliteSkybox);
}

void GameController::OnCreate() {
    StaticBehaviour::OnCreate();
    EventBus::GameInitialized.Add(this, &GameController::OnGameInitialized);
}

void GameController::OnGameInitialized() {
    // Start-up is handled once; a further raise would load a scene again in the middle of the
    // game.
    EventBus::GameInitialized.Remove(this);
    // Comes before both branches because LaunchCurrentLevel looks up the configuration by this
    // number, and the initial 0 is not a stage.
    selectedLevelNumber = Global::SavesManager().NextLevelOf(isEliteMode);
    if (Global::SavesManager().IsFirstLevelCompleted()) {
        LoadMainMenu();
    } else {
        LaunchCurrentLevel();
    }
}

void GameController::SelectLevel(int levelNumber) {
    // Takes the number as it is, counted from 1. The mode stays the same, so the skybox needs no
    // update.
    selectedLevelNumber = levelNumber;
    LevelSelected.Raise();
}

void GameController::SelectMode(bool isElite) {
    isEliteMode = isElite;
    // Needs the new mode, as each mode has a next stage of its own. Listeners are told last, when
    // number, mode and skybox agree.
    selectedLevelNumber = Global::SavesManager().NextLevelOf(isEliteMode);
    UpdateSkybox();
    LevelSelected.Raise();
}

void GameController::LaunchCurrentLevel() {
    Global::UIController()->HideScreen<LobbyScreenUI>();
    // The gameplay screen and its music wait for OnLevelLoaded, when the scene is there.
    SceneLoader::LoadScene(GetCurrentLevelConfig()->Scene(),
                           {.SceneLoaded = {this, &GameController::OnLevelLoaded}});
}

void GameController::OnLevelLoaded() {
    Global::UIController()->ShowScreen<GameplayScreenUI>();
    Global::AudioManager()->PlayGameplayMusic();
}

void GameController::LoadMainMenu() {
    // Replaces whatever stage was selected or just played. LevelSelected is not raised for this
    // change.
    selectedLevelNumber = Global::SavesManager().NextLevelOf(isEliteMode);
    SceneLoader::LoadScene(mainScene, {.LoadingScreenShown = {this, &GameController::CloseScreens},
                                       .SceneLoaded = {this, &GameController::OnMainMenuLoaded}});
}

void GameController::CloseScreens() {
    // Once the loading screen covers them, the lobby's screen and whatever a stage or the lobby left open go,
    // so that the lobby comes back alone and at normal speed, also when the way back started in a paused
    // stage.
    for (const Ref<ScreenUI>& screen : Global::UIController()->ScreensButLoading())
        screen->Object().Destroy();
    // The consent dialog at start-up holds the game until it is answered.
    if (!Global::AdsManager().IsPausedByCMP()) Time::SetScale(1);
}

void GameController::OnMainMenuLoaded() {
    Global::UIController()->ShowScreen<LobbyScreenUI>();
    Global::AudioManager()->PlayMenuMusic();
    UpdateSkybox();
}

Ref<const LevelConfig> GameController::GetExactLevelConfig(int levelNumber, bool isElite) {
    // Stages count from 1 but the lookup from 0, so stage 1 reads entry 0.
    return Global::LevelsParameters()->GetLevelConfig(levelNumber - 1, isElite);
}

Ref<const Sprite> GameController::GetExactLevelPlanetIcon(int lvl, bool isElite) {
    return GetExactLevelConfig(lvl, isElite)->PlanetIcon();
}

void GameController::UpdateSkybox() const {
    Sky::SetCurrent(isEliteMode ? eliteSkybox : normalSkybox);
}

}  // namespace Kelvarn
