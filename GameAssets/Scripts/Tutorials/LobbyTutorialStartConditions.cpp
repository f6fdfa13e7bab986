/*
 * Checks a lobby tutorial's conditions on one of two screen events. The lobby's show is used when
 * no new-turret popup is due; otherwise that check is skipped and the popup's hiding makes it
 * instead. Derived classes supply only AreConditionsMet.
 */
#include "GameAssets/Scripts/Tutorials/LobbyTutorialStartConditions.h"

#include "GameAssets/Scripts/EventBus.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"
#include "GameAssets/Scripts/Turrets/TurretsBank.h"
#include "GameAssets/Scripts/UI/Pages/TurretPage/NewTurretPopupUI.h"
#include "GameAssets/Scripts/UI/Screens/LobbyScreenUI.h"

namespace Kelvarn::inline Tutorials {

namespace {

/// Mirrors the lobby's own choice, made when its show ends, of opening the new-turret popup.
bool WillAnnounceNewTurret() {
    if (!LobbyScreenUI::ShowNewTurret) return false;
    // With 4 completed levels next is 5, so a turret with UnlockLvl 5 counts. With none completed
    // next is 1, and nothing is announced.
    const int next = Global::SavesManager().CompletedLevels() + 1;
    if (next <= 1) return false;
    return std::ranges::any_of(Global::TurretsBank()->Items(), [next](const Ref<const TurretConfig>& config) {
        return config->UnlockLvl() == next;
    });
}

}  // namespace

LobbyTutorialStartConditions::LobbyTutorialStartConditions(ETutorialType tutorialType)
    : TutorialStartConditionsBase(tutorialType) {
    EventBus::ScreenShow.Add(this, &LobbyTutorialStartConditions::OnScreenShow);
    EventBus::ScreenHidden.Add(this, &LobbyTutorialStartConditions::OnScreenHidden);
}

void LobbyTutorialStartConditions::Dispose() {
    EventBus::ScreenShow.Remove(this);
    EventBus::ScreenHidden.Remove(this);
}

void LobbyTutorialStartConditions::OnScreenShow(ScreenUI& screen) {
    // Without this the tutorial could start just before the popup opens over the lobby.
    if (WillAnnounceNewTurret()) return;
    if (dynamic_cast<LobbyScreenUI*>(&screen)) CheckConditions();
}

void LobbyTutorialStartConditions::OnScreenHidden(ScreenUI& screen) {
    if (dynamic_cast<NewTurretPopupUI*>(&screen)) CheckConditions();
}

}  // namespace Kelvarn::inline Tutorials
