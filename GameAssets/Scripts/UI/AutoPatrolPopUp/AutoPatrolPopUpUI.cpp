/*
 * Runs the auto patrol popup. Show fills in the stage counts and hourly rates, while OnFrame keeps
 * the clock, the reward cards and the quick patrol buttons current by asking the patrol manager
 * each time. The cards are costlier than the texts, so they are rebuilt only when the whole hours
 * pass lastFullHours, which a claim resets. A claim and both kinds of quick patrol end in
 * ShowRewards, the video one by way of the ad callback.
 */
#include "GameAssets/Scripts/UI/AutoPatrolPopUp/AutoPatrolPopUpUI.h"

#include <cmath>

#include "Engine/Core/Format.h"
#include "GameAssets/Scripts/Ads/AdsManager.h"
#include "GameAssets/Scripts/AutoPatrol/AutoPatrolManager.h"
#include "GameAssets/Scripts/Common/Extensions.h"
#include "GameAssets/Scripts/Energy/EnergyManager.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/UI/AutoPatrolPopUp/AutoPatrolRatesPerHourPopUpUI.h"
#include "GameAssets/Scripts/UI/AutoPatrolPopUp/PatrolRates.h"
#include "GameAssets/Scripts/UI/Screens/RewardsPopupUI.h"
#include "GameAssets/Scripts/UI/UIController.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<AutoPatrolPopUpUI> registration;

void AutoPatrolPopUpUI::Describe(Fields& fields) {
    PopupUI::Describe(fields);
    fields("claimButton", claimButton);
    fields("quickPatrolEnergyButton", quickPatrolEnergyButton);
    fields("quickPatrolRewardButton", quickPatrolRewardButton);
    fields("ratesButton", ratesButton);
    fields("quickPatrolButtonController", quickPatrolButtonController);
    fields("normalStageText", normalStageText);
    fields("eliteStageText", eliteStageText);
    fields("currencyRateOfChangeText", currencyRateOfChangeText);
    fields("randomRateOfChangeText", randomRateOfChangeText);
    fields("patrolTimeText", patrolTimeText);
    fields("quickPatrolTimesLeftText", quickPatrolTimesLeftText);
    fields("quickPatrolEnergyPriceText", quickPatrolEnergyPriceText);
    fields("content", content);
}

void AutoPatrolPopUpUI::OnCreate() {
    PopupUI::OnCreate();
    claimButton->Clicked.Add(this, &AutoPatrolPopUpUI::OnClaimClicked);
    quickPatrolEnergyButton->Clicked.Add(this, &AutoPatrolPopUpUI::OnQuickPatrolWithEnergyClicked);
    quickPatrolRewardButton->Clicked.Add(this, &AutoPatrolPopUpUI::OnQuickPatrolWithVideoClicked);
    ratesButton->Clicked.Add(this, [] {
        Global::UIController()->ShowScreen<AutoPatrolRatesPerHourPopUpUI>(
            AutoPatrolRatesPerHourPopUpUI::PopUpParameters());
    });
    Global::AutoPatrolManager().UpdatePatrolledRewards();
}

void AutoPatrolPopUpUI::Show(const AnyScreenParameters& parameters) {
    PopupUI::Show(parameters);
    ShowPatrolStages(*normalStageText, *eliteStageText);
    // Both rates are taken once for each showing; the two labels give the sum of the normal and
    // elite modes, so 100 and 40 read "140/h".
    const PatrolRates rates = PatrolRates::Current();
    currencyRateOfChangeText->SetText(
        Format("{0}/h", rates.normal.SoftRatePerHour + rates.elite.SoftRatePerHour));
    randomRateOfChangeText->SetText(
        Format("{0}/h", rates.normal.RandomTurretPerHour + rates.elite.RandomTurretPerHour));
}

void AutoPatrolPopUpUI::OnFrame() {
    UpdatePatrolTime();
    UpdateQuickPatrolButtons();
}

void AutoPatrolPopUpUI::UpdatePatrolTime() {
    AutoPatrolManager& patrol = Global::AutoPatrolManager();
    // A clock that was set back would make the time negative; it shows as none yet.
    const float hours = std::max(patrol.GetCurrentPatrolHours(), 0.0f);
    if (hours < patrol.GetMaxHours()) {
        // The clock counts whole seconds, which the hours carry only nearly.
        const std::int64_t seconds = std::llround(static_cast<double>(hours) * 3600);
        // Hours may pass 24 here, since only minutes and seconds wrap: 1.5 hours is 5400 seconds
        // and reads 01:30:00.
        patrolTimeText->SetText(
            Format("Patrol Time: {0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds / 60 % 60, seconds % 60));
    } else {
        patrolTimeText->SetText("Max auto-patrol time reached!");
    }

    const int fullHours = static_cast<int>(std::floor(hours));
    // Starting from -1, the first frame gets past this even with no full hour: 0 > -1 builds the
    // cards and sets the claim button. After that only a higher whole hour does, so 2.9 hours
    // changes nothing and 3.0 rebuilds.
    if (fullHours <= lastFullHours) return;
    Log::Message("[AutoPatrol] Новый полный час накоплен: {0}h", fullHours);
    // The manager has to bring its rewards up to date first, because RebuildCards reads them from
    // it.
    patrol.UpdatePatrolledRewards();
    RebuildCards();
    lastFullHours = fullHours;
    // Less than one full hour cannot be claimed.
    claimButton->SetInteractable(fullHours > 0);
}

void AutoPatrolPopUpUI::UpdateQuickPatrolButtons() {
    AutoPatrolManager& patrol = Global::AutoPatrolManager();
    const int energyUses = patrol.GetQuickPatrolEnergyUsesLeft();
    const bool withEnergy = energyUses > 0;
    // Just one of the two buttons is active at a time: the video one takes over when no energy
    // uses are left.
    quickPatrolEnergyButton->Object().SetActive(withEnergy);
    quickPatrolRewardButton->Object().SetActive(!withEnergy);
    if (withEnergy) {
        quickPatrolEnergyPriceText->SetText(Format("<sprite=0>{0}", patrol.GetEnergyPrice()));
        // The limits of the texts are the default ones of the patrol's parameters.
        quickPatrolTimesLeftText->SetText(Format("Quick Patrols: {0}/3", energyUses));
        return;
    }
    const bool canUse = patrol.CanUseQuickPatrol();
    // SetInteractable raises StateChanged even for an unchanged value, so without this comparison
    // the listeners would be called on every frame.
    if (quickPatrolRewardButton->Interactable() != canUse) quickPatrolRewardButton->SetInteractable(canUse);
    quickPatrolButtonController->ActivateButton(canUse);
    quickPatrolTimesLeftText->SetText(Format("Quick Patrol: {0}/5", patrol.GetQuickPatrolUsesLeft()));
}

void AutoPatrolPopUpUI::RebuildCards() {
    // The old cards go first, as AddCells fills the same list again.
    DestroyAll(cards);
    std::vector<Reward> waiting = Global::AutoPatrolManager().GetCurrentRealPatrolledRewards();
    // Rewards that have not yet come to a whole unit would make empty cards.
    std::erase_if(waiting, [](const Reward& reward) { return reward.Amount <= 0; });
    RewardContentUI::AddCells(waiting, *content, cards);
}

void AutoPatrolPopUpUI::OnClaimClicked() {
    ShowRewards(Global::AutoPatrolManager().CollectPatrolReward());
    // Back to -1, so that the next frame counts as a new hour and rebuilds the cards from what the
    // manager holds after the claim.
    lastFullHours = -1;
    DestroyAll(cards);
    claimButton->SetInteractable(false);
}

void AutoPatrolPopUpUI::OnQuickPatrolWithEnergyClicked() {
    AutoPatrolManager& patrol = Global::AutoPatrolManager();
    // The reward is collected only if the manager accepts the use; otherwise the click does
    // nothing.
    if (patrol.TryUseQuickPatrolWithEnergy()) ShowRewards(patrol.CollectQuickPatrolReward(false));
}

void AutoPatrolPopUpUI::OnQuickPatrolWithVideoClicked() {
    // This asks before the video starts, so that no ad is shown for a patrol that is refused. The
    // energy is spent only in OnQuickPatrolVideoWatched.
    if (!Global::AutoPatrolManager().TryUseQuickPatrolWithRewardAndEnergy()) return;
    Global::AdsManager().ShowRewarded({this, &AutoPatrolPopUpUI::OnQuickPatrolVideoWatched},
                                      quickPatrolRewardButton->GetPlacement());
}

// Runs as the callback of the rewarded ad: it reports the use to the manager, spends the energy
// and then shows the reward.
void AutoPatrolPopUpUI::OnQuickPatrolVideoWatched() {
    AutoPatrolManager& patrol = Global::AutoPatrolManager();
    patrol.OnQuickPatrolCollected();
    Global::EnergyManager().Spend(Global::AutoPatrolParameters()->EnergyPrice);
    ShowRewards(patrol.CollectQuickPatrolReward(false));
}

void AutoPatrolPopUpUI::ShowRewards(std::vector<Reward> rewards) {
    RewardsPopupUI::PopUpParameters parameters;
    parameters.Rewards = std::move(rewards);
    Global::UIController()->ShowScreen<RewardsPopupUI>(parameters);
}

}  // namespace Kelvarn::inline UI
