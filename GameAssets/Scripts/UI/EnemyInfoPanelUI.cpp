/*
 * Pops up a card for an enemy whose kind the save has not recorded yet. The panel subscribes in
 * OnCreate and then deactivates itself, so it has to listen while inactive; that is why the
 * subscription is tied to creation and destruction and not to enabling. Close plays the way out,
 * and OnClosed deactivates the object when that ends.
 */
#include "GameAssets/Scripts/UI/EnemyInfoPanelUI.h"

#include "GameAssets/Scripts/Common/Extensions.h"
#include "GameAssets/Scripts/EventBus.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"

namespace Kelvarn::inline UI {

namespace {

constexpr float PopSeconds = 0.25f;

}  // namespace

const ComponentRegistration<EnemyInfoPanelUI> registration;

void EnemyInfoPanelUI::Describe(Fields& fields) {
    fields("closeButton", closeButton);
    fields("titleText", titleText);
    fields("icon", icon);
    fields("descriptionText", descriptionText);
}

void EnemyInfoPanelUI::OnCreate() {
    EventBus::EnemyAppeared.Add(this, &EnemyInfoPanelUI::OnEnemyAppeared);
    closeButton->Clicked.Add(this, &EnemyInfoPanelUI::Close);
    Object().SetActive(false);
}

void EnemyInfoPanelUI::OnDestroy() {
    EventBus::EnemyAppeared.Remove(this);
}

void EnemyInfoPanelUI::OnEnemyAppeared(Enemy& enemy) {
    const EnemyConfig& config = *enemy.Config();
    SavesManager& save = Global::SavesManager();
    if (save.IsEnemyAppeared(config.ID())) return;
    // Recorded before the card is filled, so the next enemy of this kind stops at the check above.
    save.SetEnemyAppeared(config.ID());

    titleText->SetText(config.Title());
    icon->SetSprite(config.Icon());
    descriptionText->SetText(config.Description());
    // A closing animation ends in OnClosed, so it has to be finished before the activation below,
    // or it could hide the new card.
    Tweens::Complete(GetTransform());
    Object().SetActive(true);
    // On real time: a card choice may stop the game while it pops in, and the player may close it then.
    ScaleAppear(GetTransform(), PopSeconds).UseRealTime();
}

void EnemyInfoPanelUI::Close() {
    // Finishes a way in that is still running, so that two tweens do not drive the scale at once.
    Tweens::Complete(GetTransform());
    ScaleDisappear(GetTransform(), PopSeconds, true, {this, &EnemyInfoPanelUI::OnClosed}).UseRealTime();
}

}  // namespace Kelvarn::inline UI
