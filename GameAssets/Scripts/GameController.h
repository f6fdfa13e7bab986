#pragma once

#include "Engine/Rendering/Sky.h"
#include "GameAssets/Scripts/Common/StaticBehaviour.h"
#include "GameAssets/Scripts/Levels/LevelConfig.h"

namespace Kelvarn {

/// Holds the selected stage and mode, and decides which scene comes next.
class GameController final : public StaticBehaviour<GameController> {
public:
    void Describe(Fields& fields) override;

    /// Counted from 1; 0 until the start-up has finished.
    int SelectedLevelNumber() const { return selectedLevelNumber; }
    bool IsEliteMode() const { return isEliteMode; }

    void SelectLevel(int levelNumber);

    /// Also selects that mode's next stage.
    void SelectMode(bool isElite);

    void LaunchCurrentLevel();

    /// Goes to the lobby, with the next stage of the present mode selected. Every screen but the loading
    /// screen is closed on the way, and the game runs at normal speed again.
    void LoadMainMenu();

    Ref<const LevelConfig> GetCurrentLevelConfig() const {
        return GetExactLevelConfig(selectedLevelNumber, isEliteMode);
    }
    static Ref<const LevelConfig> GetExactLevelConfig(int levelNumber, bool isElite);
    static Ref<const Sprite> GetExactLevelPlanetIcon(int lvl, bool isElite);

    /// Raised by SelectLevel and SelectMode.
    Event<> LevelSelected;

private:
    void OnCreate() override;
    void OnGameInitialized();
    void OnLevelLoaded();
    void CloseScreens();
    void OnMainMenuLoaded();
    void UpdateSkybox() const;

    SceneLink mainScene;
    Ref<const Sky> normalSkybox;
    Ref<const Sky> eliteSkybox;

    int selectedLevelNumber = 0;
    bool isEliteMode = false;
};

}  // namespace Kelvarn
