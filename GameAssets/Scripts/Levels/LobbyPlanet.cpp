/*
 * Shows the selected stage's planet as a child of its own object, built on creation and replaced
 * at each LevelSelected event.
 */
#include "GameAssets/Scripts/Levels/LobbyPlanet.h"

#include "GameAssets/Scripts/Common/Extensions.h"
#include "GameAssets/Scripts/GameController.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"

namespace Kelvarn::inline Levels {

const ComponentRegistration<LobbyPlanet> registration;

void LobbyPlanet::OnCreate() {
    Refresh();
    Global::GameController()->LevelSelected.Add(this, &LobbyPlanet::Refresh);
}

void LobbyPlanet::Refresh() {
    if (currentPlanet) currentPlanet->Destroy();
    // Cleared before the early returns, so that a locked stage or one without a planet prefab
    // leaves no reference to the destroyed object.
    currentPlanet = nullptr;
    const GameController& game = *Global::GameController();
    const int completed = Global::SavesManager().CompletedLevelsOf(game.IsEliteMode());
    // With completed at 3, stage 4 is still shown and stage 5 is not.
    if (game.SelectedLevelNumber() > completed + 1) return;
    const Template<SceneObject>& planet = game.GetCurrentLevelConfig()->PlanetPrefab();
    if (!planet) return;
    currentPlanet = planet.Create({.parent = Object()});
    ScaleAppear(currentPlanet->GetTransform(), 0.25f, {}, Ease::OutBack);
}

}  // namespace Kelvarn::inline Levels
