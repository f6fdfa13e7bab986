/*
 * Holds game time at zero from creation and decides on the way out how it resumes. Both buttons go
 * through Hide, and isExit, which has to be set before that call, selects whether Hide or
 * OnScreenHidden restores the time scale.
 */
#include "GameAssets/Scripts/UI/Screens/PausePopupUI.h"

#include "GameAssets/Scripts/GameController.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/UI/SpeedButton.h"

namespace Kelvarn::inline UI::inline Screens {

const ComponentRegistration<PausePopupUI> registration;

void PausePopupUI::Describe(Fields& fields) {
    PopupUI::Describe(fields);
    fields("enemiesPanel", enemiesPanel);
    fields("continueButton", continueButton);
    fields("exitButton", exitButton);
}

void PausePopupUI::OnCreate() {
    PopupUI::OnCreate();
    Time::SetScale(0);
    continueButton->Clicked.Add(this, &PausePopupUI::OnContinue);
    exitButton->Clicked.Add(this, &PausePopupUI::OnExit);
    const GameController& game = *Global::GameController();
    enemiesPanel->SetEnemies(game.SelectedLevelNumber(), game.IsEliteMode());
}

void PausePopupUI::Show(const AnyScreenParameters& newParameters) {
    PopupUI::Show(newParameters);
    parameters = newParameters.As<Parameters>();
}

void PausePopupUI::OnExit() {
    isExit = true;
    Hide();
}

void PausePopupUI::Hide(Callback<> onHidden) {
    PopupUI::Hide(std::move(onHidden));
    // Any hide that is not an exit resumes the game, not just the continue button.
    if (!isExit) Time::SetScale(SpeedButton::CurrentTimeScale);
}

void PausePopupUI::OnScreenHidden() {
    PopupUI::OnScreenHidden();
    if (!isExit) return;
    // The scale is back at 1 before Leave runs, so what Leave starts does not begin in stopped
    // time.
    Time::SetScale(1);
    if (parameters) parameters->Leave();
}

}  // namespace Kelvarn::inline UI::inline Screens
