#pragma once

#include "GameAssets/Scripts/UI/EnemiesInfoPanel.h"
#include "GameAssets/Scripts/UI/PopupUI.h"

namespace Kelvarn::inline UI::inline Screens {

/// Stops the game, lists the stage's enemies, and lets the player go on or leave the stage. Going on returns
/// to the chosen speed as the popup starts to hide; leaving keeps the game stopped until it is gone.
class PausePopupUI final : public PopupUI {
public:
    struct Parameters : ScreenParameters {
        Callback<> Leave;  // Runs after an exit, once the popup is gone.
    };

    void Describe(Fields& fields) override;
    void Show(const AnyScreenParameters& parameters = {}) override;
    void Hide(Callback<> onHidden = {}) override;

protected:
    void OnCreate() override;
    void OnScreenHidden() override;

private:
    void OnContinue() { Hide(); }
    void OnExit();

    Ref<EnemiesInfoPanel> enemiesPanel;
    Ref<ButtonUI> continueButton;
    Ref<ButtonUI> exitButton;

    std::optional<Parameters> parameters;
    bool isExit = false;
};

}  // namespace Kelvarn::inline UI::inline Screens
