/*
 * Pauses the game while the testers' panel is open and lets its buttons edit the save directly.
 * OnCreate wires the buttons; OnEnable stores the time scale and both won-stage counts; OnDisable
 * restores the scale and loads the main menu if either count has changed. Each level step redraws
 * both modes' labels from the save, so the panel keeps no counts but that opening snapshot.
 */
#include "GameAssets/Scripts/Debug/DebugMenu.h"

#include "GameAssets/Scripts/Common/Saturating.h"
#include "GameAssets/Scripts/Economy/ECurrencyType.h"
#include "GameAssets/Scripts/GameController.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"

namespace Kelvarn::inline Debugging {

const ComponentRegistration<DebugMenu> registration;

void DebugMenu::Describe(Fields& fields) {
    fields("closeButton", closeButton);
    fields("addSoftButton", addSoftButton);
    fields("addHardButton", addHardButton);
    fields("levelLeftButton", levelLeftButton);
    fields("levelRightButton", levelRightButton);
    fields("levelNumberText", levelNumberText);
    fields("levelNameText", levelNameText);
    fields("eliteLevelLeftButton", eliteLevelLeftButton);
    fields("eliteLevelRightButton", eliteLevelRightButton);
    fields("eliteLevelNumberText", eliteLevelNumberText);
    fields("eliteLevelNameText", eliteLevelNameText);
    fields("speedToggle", speedToggle);
}

void DebugMenu::OnCreate() {
    closeButton->Clicked.Add(this, &DebugMenu::Hide);
    addSoftButton->Clicked.Add(this, [] { Add(ECurrencyType::Soft, SoftCurrencyGift); });
    addHardButton->Clicked.Add(this, [] { Add(ECurrencyType::Hard, HardCurrencyGift); });
    levelLeftButton->Clicked.Add(this, [this] { StepLevels(false, -1); });
    levelRightButton->Clicked.Add(this, [this] { StepLevels(false, 1); });
    eliteLevelLeftButton->Clicked.Add(this, [this] { StepLevels(true, -1); });
    eliteLevelRightButton->Clicked.Add(this, [this] { StepLevels(true, 1); });
    // Only the state is copied; the game speed is not touched here.
    speedToggle->ValueChanged.Add(this, [this] { isSpeedToggleActive = speedToggle->IsActive(); });
}

void DebugMenu::OnEnable() {
    isShown = true;
    // The scale must be read before it is set to 0, or closing the panel would leave the game
    // frozen.
    cachedTimescale = Time::Scale();
    Time::SetScale(0);
    RedrawLevels();
    const SavesManager& save = Global::SavesManager();
    currentCompletedLevels = save.CompletedLevels();
    currentEliteCompletedLevels = save.CompletedEliteLevels();
}

void DebugMenu::OnDisable() {
    // Only a panel that was shown has a speed to give back.
    if (!std::exchange(isShown, false)) return;
    Time::SetScale(cachedTimescale);
    const SavesManager& save = Global::SavesManager();
    // Ending counts are compared, not clicks, so stepping from 4 to 5 and back to 4 loads nothing.
    if (save.CompletedLevels() != currentCompletedLevels ||
        save.CompletedEliteLevels() != currentEliteCompletedLevels) {
        Global::GameController()->LoadMainMenu();
    }
}

void DebugMenu::StepLevels(bool isElite, int step) {
    SavesManager& save = Global::SavesManager();
    // The sum is made in 64 bits, so a step up from the largest int cannot overflow before
    // Saturated brings it back to int. A step down from 0 gives -1, which max turns back into 0.
    const int count = std::max(0, Saturated(std::int64_t{save.CompletedLevelsOf(isElite)} + step));
    if (isElite) {
        save.SetCompletedEliteLevels(count);
    } else {
        save.SetCompletedLevels(count);
    }
    RedrawLevels();
}

void DebugMenu::RedrawLevels() {
    RedrawLevel(false, *levelNumberText, *levelNameText);
    RedrawLevel(true, *eliteLevelNumberText, *eliteLevelNameText);
}

void DebugMenu::RedrawLevel(bool isElite, Label& number, Label& name) {
    const int next = Global::SavesManager().NextLevelOf(isElite);
    number.SetText(Format("{0}", next));
    const Ref<const LevelConfig> config = GameController::GetExactLevelConfig(next, isElite);
    // A number with no exact config is still shown, with an empty name.
    name.SetText(config ? config->Title() : std::string());
}

}  // namespace Kelvarn::inline Debugging
