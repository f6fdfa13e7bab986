/*
 * Fills a turret cell from three sources: the config's title, icon and unlock level, the turret
 * manager's item, and the blueprint count in the save. SetUp does all the drawing and keeps the
 * config, so RefreshItem can repeat it whenever the blueprints change or the upgrade popup reports
 * an upgrade. The cell listens for blueprints only while enabled, and redraws on enabling to catch
 * up.
 */
#include "GameAssets/Scripts/UI/Pages/TurretPage/TurretItemUI.h"

#include "Engine/Core/Format.h"
#include "GameAssets/Scripts/Common/Saturating.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"
#include "GameAssets/Scripts/Turrets/TurretsManager.h"
#include "GameAssets/Scripts/UI/Pages/TurretPage/TurretItemPopupUI.h"
#include "GameAssets/Scripts/UI/UIController.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<TurretItemUI> registration;

void TurretItemUI::Describe(Fields& fields) {
    fields("button", button);
    fields("titleText", titleText);
    fields("turretIconImage", turretIconImage);
    fields("lvlText", lvlText);
    fields("blueprintsProgressBar", blueprintsProgressBar);
    fields("blueprintsProgressText", blueprintsProgressText);
    fields("LockPanel", LockPanel);
    fields("lockPanelLvlText", lockPanelLvlText);
    fields("UnlockElementsPanel", UnlockElementsPanel);
    fields("alertPoint", alertPoint);
}

void TurretItemUI::OnCreate() {
    button->Clicked.Add(this, &TurretItemUI::OnButtonClick);
}

void TurretItemUI::OnEnable() {
    RefreshItem();
    Global::TurretsManager().OnBlueprintsChange.Add(this, &TurretItemUI::RefreshItem);
}

void TurretItemUI::OnDisable() {
    Global::TurretsManager().OnBlueprintsChange.Remove(this);
}

bool TurretItemUI::CanUpgrade() const {
    return turretItem && Global::TurretsManager().IsCanBeUpgraded(*turretItem);
}

void TurretItemUI::RefreshItem() {
    Log::Message("RefreshTurretUI");
    // Before the first SetUp there is no config, so an early enable draws nothing.
    if (turretConfig) SetUp(turretConfig);
}

void TurretItemUI::SetUp(Ref<const TurretConfig> config) {
    turretConfig = config;
    turretItem = Global::TurretsManager().GetTurretItem(config);
    if (!config) return;

    const bool available = turretItem->GetIsTurretUnlocked();
    LockPanel->SetActive(!available);
    UnlockElementsPanel->SetActive(available);
    turretIconImage->Object().SetActive(available);
    button->SetInteractable(available);

    titleText->SetText(config->Title());
    turretIconImage->SetSprite(config->Icon());
    lockPanelLvlText->SetText(Format("Unlock at LV.{0}", config->UnlockLvl()));
    // Level counts from 0 and the player sees it from 1: Level 4 reads "5". The added one is
    // 64-bit, so the sum is made in 64 bits before Saturated takes it.
    lvlText->SetText(Format("{0}", Saturated(turretItem->Level + std::int64_t{1})));

    // With 3 blueprints held and 10 needed, the bar stands at 0.3 and the text reads "3/10".
    const int need = turretItem->GetNextUpgradeStepParameters().blueprint;
    const int have = Global::SavesManager().TurretsBlueprintsData().GetAmount(config->ID());
    // A step that takes no blueprints has all that it needs.
    blueprintsProgressBar->SetValue(need > 0 ? static_cast<float>(have) / static_cast<float>(need) : 1.0f);
    blueprintsProgressText->SetText(Format("{0}/{1}", have, need));
    // The fill is hidden at 0 of 10, and stays on when the step takes none, where the bar is full.
    blueprintsProgressBar->Fill()->Object().SetActive(have > 0 || need <= 0);
}

void TurretItemUI::OnButtonClick() {
    if (!turretItem || !turretItem->GetIsTurretUnlocked()) return;
    Screens::TurretItemPopupUI::PopUpParameters parameters;
    parameters.item = turretItem;
    parameters.turretConfig = turretConfig;
    parameters.onChange = Callback<>(this, &TurretItemUI::RefreshItem);
    Global::UIController()->ShowScreen<Screens::TurretItemPopupUI>(parameters);
}

}  // namespace Kelvarn::inline UI
