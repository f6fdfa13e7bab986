/*
 * Drives the battle page. The arrows and the fight button act on the GameController, which holds
 * the selected level, and the page keeps no copy of it. Refresh, subscribed to LevelSelected,
 * reads the selection and the saved progress again and sets the texts, arrows and lock from them.
 */
#include "GameAssets/Scripts/UI/BattlePageUI.h"

#include "Engine/Core/Format.h"
#include "GameAssets/Scripts/AutoPatrol/AutoPatrolManager.h"
#include "GameAssets/Scripts/DailyQuests/DailyQuestsManager.h"
#include "GameAssets/Scripts/Energy/EnergyManager.h"
#include "GameAssets/Scripts/Energy/EnergyParameters.h"
#include "GameAssets/Scripts/GameController.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"
#include "GameAssets/Scripts/UI/Screens/EnemiesInfoPopupUI.h"
#include "GameAssets/Scripts/UI/UIController.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<BattlePageUI> registration;

void BattlePageUI::Describe(Fields& fields) {
    PageUI::Describe(fields);
    fields("fightButton", fightButton);
    fields("levelNumberText", levelNumberText);
    fields("levelNameText", levelNameText);
    fields("leftButton", leftButton);
    fields("rightButton", rightButton);
    fields("unlockText", unlockText);
    fields("infoButton", infoButton);
    fields("autoPatrolButton", autoPatrolButton);
    fields("stagesButton", stagesButton);
    fields("tasksButton", tasksButton);
    fields("energyPriceGroup", energyPriceGroup);
    fields("fightEnergyPrice", fightEnergyPrice);
}

void BattlePageUI::OnCreate() {
    fightButton->Clicked.Add(this, &BattlePageUI::OnFightClicked);
    leftButton->Clicked.Add(this, &BattlePageUI::OnLeftClicked);
    rightButton->Clicked.Add(this, &BattlePageUI::OnRightClicked);
    tasksButton->Clicked.Add(this, &BattlePageUI::OnTasksClicked);
    // The label's own text serves as the format of the unlock message. It must be saved before the
    // first Refresh, which may overwrite the label with a filled-in message.
    unlockTextFormat = unlockText->Text();
    Refresh();
    Global::GameController()->LevelSelected.Add(this, &BattlePageUI::Refresh);
    infoButton->Clicked.Add(this, &BattlePageUI::OnInfoClicked);
    fightEnergyPrice->SetText(std::to_string(Global::EnergyParameters()->GameStartCost()));
}

void BattlePageUI::OnEnable() {
    // Asked each time the page is enabled, so a patrol that has become available shows up on the
    // next visit.
    autoPatrolButton->Object().SetActive(Global::AutoPatrolManager().CheckIsAutoPatrolCanBeUsed());
}

void BattlePageUI::Refresh() {
    const GameController& game = *Global::GameController();
    levelNameText->SetText(game.GetCurrentLevelConfig()->Title());
    const int selected = game.SelectedLevelNumber();
    levelNumberText->SetText(Format(game.IsEliteMode() ? "Elite stage {0}" : "Normal stage {0}", selected));
    const int completed = Global::SavesManager().CompletedLevelsOf(game.IsEliteMode());
    // The stage after the last completed one is open. With 4 completed, stage 5 can be fought and
    // stage 6 is locked.
    const bool locked = selected > completed + 1;
    leftButton->Object().SetActive(selected > 1);
    // The right arrow goes only on a locked stage, so the player can look one stage past the open
    // ones: from 5 to 6, but not on to 7.
    rightButton->Object().SetActive(!locked);
    fightButton->SetInteractable(!locked);
    unlockText->Object().SetActive(locked);
    energyPriceGroup->SetActive(!locked);
    // Names the stage to be won first: with 4 completed and 6 selected, that is 5.
    if (locked) unlockText->SetText(Format(unlockTextFormat, completed + 1));
}

void BattlePageUI::OnFightClicked() {
    EnergyManager& energy = Global::EnergyManager();
    // The level starts only if the cost could be spent; otherwise the energy popup opens and the
    // selection stays.
    if (energy.Spend(Global::EnergyParameters()->GameStartCost())) {
        Global::GameController()->LaunchCurrentLevel();
    } else {
        energy.ShowEnergyPopup();
    }
}

void BattlePageUI::OnLeftClicked() {
    GameController& game = *Global::GameController();
    // Refresh hides this arrow on stage 1, which keeps the number from falling below 1.
    game.SelectLevel(game.SelectedLevelNumber() - 1);
}

void BattlePageUI::OnRightClicked() {
    GameController& game = *Global::GameController();
    // No upper limit is tested here; the arrow being hidden on a locked stage is what holds the
    // selection back.
    game.SelectLevel(game.SelectedLevelNumber() + 1);
}

void BattlePageUI::OnTasksClicked() {
    Global::DailyQuestsManager().ShowPopup(true);
}

void BattlePageUI::OnInfoClicked() {
    EnemiesInfoPopupUI::Parameters parameters;
    parameters.StageNumber = Global::GameController()->SelectedLevelNumber();
    Global::UIController()->ShowScreen<EnemiesInfoPopupUI>(parameters);
}

}  // namespace Kelvarn::inline UI
