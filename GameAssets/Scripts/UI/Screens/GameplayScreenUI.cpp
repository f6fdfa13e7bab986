/*
 * Keeps the stage's display in step with the hero and the clock. Experience and health arrive
 * through the EventBus while the screen is enabled, and the clock is advanced on each frame. The
 * pause button opens a popup that gets LeaveStage as its way out of the level.
 */
#include "GameAssets/Scripts/UI/Screens/GameplayScreenUI.h"

#include "GameAssets/Scripts/EventBus.h"
#include "GameAssets/Scripts/GameController.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Heroes/HeroController.h"
#include "GameAssets/Scripts/Levels/LevelController.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"
#include "GameAssets/Scripts/UI/Screens/PausePopupUI.h"
#include "GameAssets/Scripts/UI/UIController.h"

namespace Kelvarn::inline UI::inline Screens {

const ComponentRegistration<GameplayScreenUI> registration;

void GameplayScreenUI::Describe(Fields& fields) {
    fields("slider", slider);
    fields("levelText", levelText);
    fields("levelTextFormat", levelTextFormat);
    fields("pauseButton", pauseButton);
    fields("hpBar", hpBar);
    fields("hpText", hpText);
    fields("timerText", timerText);
    fields("stageHealthBarHUD", stageHealthBarHUD);
    fields("stageText", stageText);
}

void GameplayScreenUI::OnCreate() {
    ScreenUI::OnCreate();
    // Starting values until the first events come: no experience and full health.
    slider->SetValue(0);
    hpBar->SetValue(1);
    pauseButton->Clicked.Add(this, &GameplayScreenUI::OnPause);
    // A new player cannot pause the first stage.
    pauseButton->Object().SetActive(Global::SavesManager().IsFirstLevelCompleted());
    const GameController& game = *Global::GameController();
    stageText->SetText(
        Format(game.IsEliteMode() ? "Elite stage {0}" : "Normal stage {0}", game.SelectedLevelNumber()));
}

void GameplayScreenUI::OnEnable() {
    EventBus::HeroExperienceChanged.Add(this, &GameplayScreenUI::OnExperienceChanged);
    EventBus::HeroHealthChanged.Add(this, &GameplayScreenUI::UpdateHealth);
}

void GameplayScreenUI::OnDisable() {
    EventBus::HeroExperienceChanged.Remove(this);
    EventBus::HeroHealthChanged.Remove(this);
}

void GameplayScreenUI::OnFirstFrame() {
    stageHealthBarHUD->Object().SetActive(false);
    // Reads the health once directly, since no change may have been announced yet.
    UpdateHealth();
}

void GameplayScreenUI::UpdateHealth() {
    const Ref<HeroController> hero = Global::Hero();
    // Without a hero the bar and the number keep their last values.
    if (!hero) return;
    hpBar->SetValue(hero->Health() / hero->MaxHealth());
    // The cast cuts the fraction off, so 0.4 health becomes 0 and is then shown as 1 while the
    // hero lives.
    const int shown = static_cast<int>(hero->Health());
    // A living hero never shows 0.
    hpText->SetText(Format("{0}", shown <= 0 && !hero->IsDead() ? 1 : shown));
}

void GameplayScreenUI::OnExperienceChanged(int current, int max, int level) {
    // The casts keep the fraction: 30 of 120 fills 0.25 of the slider, where whole-number division
    // would give 0.
    slider->SetValue(static_cast<float>(current) / static_cast<float>(max));
    levelText->SetText(Format(levelTextFormat, level));
}

void GameplayScreenUI::OnFrame() {
    timer += Time::Delta();
    const int seconds = static_cast<int>(timer);
    // At 125.7 seconds this shows 02:05. Minutes are not carried into hours, so 3725 seconds show
    // as 62:05.
    timerText->SetText(Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60));
}

void GameplayScreenUI::OnPause() {
    // LeaveStage is static and uses nothing of this screen, so the callback can be bound without
    // an owner.
    Global::UIController()->ShowScreen<PausePopupUI>(
        PausePopupUI::Parameters{.Leave = {Forever, &GameplayScreenUI::LeaveStage}});
}

void GameplayScreenUI::LeaveStage() {
    if (const Ref<LevelController> level = LevelController::Current()) level->Leave();
}

}  // namespace Kelvarn::inline UI::inline Screens
