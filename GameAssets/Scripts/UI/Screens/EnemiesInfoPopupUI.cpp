/*
 * Settles which stage to show, then writes its number into the title and has the panel list that
 * stage's enemies.
 */
#include "GameAssets/Scripts/UI/Screens/EnemiesInfoPopupUI.h"

#include "Engine/Core/Format.h"
#include "GameAssets/Scripts/GameController.h"
#include "GameAssets/Scripts/Global.h"

namespace Kelvarn::inline UI::inline Screens {

const ComponentRegistration<EnemiesInfoPopupUI> registration;

void EnemiesInfoPopupUI::Describe(Fields& fields) {
    PopupUI::Describe(fields);
    fields("titleText", titleText);
    fields("titleTextFormat", titleTextFormat);
    fields("enemiesPanel", enemiesPanel);
}

void EnemiesInfoPopupUI::Show(const AnyScreenParameters& newParameters) {
    PopupUI::Show(newParameters);
    const GameController& game = *Global::GameController();
    // The game's selected level stands in only when the caller passed no record of this type.
    parameters =
        newParameters.As<Parameters>().value_or(Parameters{.StageNumber = game.SelectedLevelNumber()});
    titleText->SetText(Format(titleTextFormat, parameters.StageNumber));
    // The mode comes from the game even when the caller names the stage.
    enemiesPanel->SetEnemies(parameters.StageNumber, game.IsEliteMode());
}

}  // namespace Kelvarn::inline UI::inline Screens
