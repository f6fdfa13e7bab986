/*
 * Shows how well the selected stage was cleared. It listens to LevelSelected only while enabled,
 * and Refresh chooses between the two panels from the saved progress and the level records.
 */
#include "GameAssets/Scripts/UI/ClearHPStatusUI.h"

#include "Engine/Core/Format.h"
#include "GameAssets/Scripts/GameController.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Levels/LevelsManager.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"

namespace Kelvarn {

const ComponentRegistration<ClearHPStatusUI> registration;

void ClearHPStatusUI::Describe(Fields& fields) {
    fields("clearAtHPPanel", clearAtHPPanel);
    fields("perfectClearPanel", perfectClearPanel);
    fields("clearAtHPText", clearAtHPText);
}

void ClearHPStatusUI::OnEnable() {
    Global::GameController()->LevelSelected.Add(this, &ClearHPStatusUI::Refresh);
    // Catches up with a selection made while the badge was disabled and not listening.
    Refresh();
}

void ClearHPStatusUI::OnDisable() {
    // The controller may already be gone when this is disabled, as on teardown.
    if (const Ref<GameController> game = Global::GameController()) game->LevelSelected.Remove(this);
}

void ClearHPStatusUI::Refresh() {
    const GameController& game = *Global::GameController();
    const int stage = game.SelectedLevelNumber();
    const bool isElite = game.IsEliteMode();
    // Stages past the completed count have no result to show, so both panels go off.
    if (stage > Global::SavesManager().CompletedLevelsOf(isElite)) {
        clearAtHPPanel->SetActive(false);
        perfectClearPanel->SetActive(false);
        return;
    }
    LevelsManager& levels = Global::LevelsManager();
    const bool isPerfect =
        levels.CheckTypeOfCompleteness(stage, isElite) == LevelsData::CompleteLevelType::Perfectly;
    clearAtHPPanel->SetActive(!isPerfect);
    perfectClearPanel->SetActive(isPerfect);
    // The cast drops the fraction: 0.756 reads as 75%.
    clearAtHPText->SetText(
        Format("Clear at {0}% HP", static_cast<int>(levels.GetClearHP(stage, isElite) * 100)));
}

}  // namespace Kelvarn
