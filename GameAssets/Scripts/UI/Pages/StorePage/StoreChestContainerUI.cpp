/*
 * Runs one chest panel of the store. SetUpPanel hands over the chest's settings and the save data,
 * and until then the refreshes and openings return early. Paid taps go through OnOpenClick and the
 * video through OnRewardedOpen; both end in OnOpenChest, which draws the chips, grants them and
 * passes them to the opening popup. UpdateOpenChestButtons keeps the two key flags that decide how
 * the next tap pays, so it runs again whenever a currency amount changes. The free opening's
 * countdown is refreshed every frame instead.
 */
#include "GameAssets/Scripts/UI/Pages/StorePage/StoreChestContainerUI.h"

#include "Engine/Core/Format.h"
#include "GameAssets/Scripts/EventBus.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Rewards/RewardExtensions.h"
#include "GameAssets/Scripts/TimeManager.h"
#include "GameAssets/Scripts/UI/Pages/StorePage/ArmoryChestsPanel.h"
#include "GameAssets/Scripts/UI/Pages/StorePage/StoreChestOpeningPopUpUI.h"
#include "GameAssets/Scripts/UI/Pages/StorePage/StoreChestRarityChancesPopUpUI.h"
#include "GameAssets/Scripts/UI/UIController.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<StoreChestContainerUI> registration;

void StoreChestContainerUI::ChestSprites::Describe(Fields& fields) {
    fields("chestBase", chestBase);
    fields("chestLid", chestLid);
}

void StoreChestContainerUI::Describe(Fields& fields) {
    fields("chestKeyIcon", chestKeyIcon);
    fields("titleText", titleText);
    fields("noticeText", noticeText);
    fields("timeToOpenChestPanel", timeToOpenChestPanel);
    fields("timeToOpenChestText", timeToOpenChestText);
    fields("chestSprites", chestSprites);
    fields("infoButton", infoButton);
    fields("openx1Button", openx1Button);
    fields("openStoreX1ChestButton", openStoreX1ChestButton);
    fields("openx1Alert", openx1Alert);
    fields("openx10Button", openx10Button);
    fields("openStoreX10ChestButton", openStoreX10ChestButton);
    fields("openx10Alert", openx10Alert);
    fields("rewardedButton", rewardedButton);
    fields("rewardButtonAlert", rewardButtonAlert);
}

void StoreChestContainerUI::OnCreate() {
    infoButton->Clicked.Add(this, &StoreChestContainerUI::OnInfoButtonClick);
    openx1Button->Clicked.Add(this, &StoreChestContainerUI::OnOpenx1Click);
    openx10Button->Clicked.Add(this, &StoreChestContainerUI::OnOpenx10Click);
    rewardedButton->Rewarded.Add(this, &StoreChestContainerUI::OnRewardedOpen);
    // The event may come before SetUpPanel, which is why UpdateOpenChestButtons checks for the
    // save data itself.
    EventBus::CurrencyAmountChanged.Add(this, [this] { UpdateOpenChestButtons(); });
}

void StoreChestContainerUI::SetUpPanel(const StoreChestsParameters::StoreChest& newChestData,
                                       StoreChestsData::StoreChestsSaveData& newSaveData,
                                       Ref<ArmoryChestsPanel> panel) {
    chestData = newChestData;
    // Only the address is kept, while the chest's settings are copied, so the save entry must
    // outlive this panel. Both have to be in place before the three refreshes below read them.
    storeChestsSaveData = &newSaveData;
    armoryChestsPanel = panel;
    chestKeyType = chestData.chestKeyType;
    titleText->SetText(chestData.ChestName);
    UpdateNoticeText();
    UpdateOpenChestButtons();
    SetRewardButtonPlace();
}

void StoreChestContainerUI::UpdateNoticeText() {
    if (!storeChestsSaveData) return;
    // With 3 left the label reads "3 More to guarantee", with 0 it promises the next chest, and a
    // negative count leaves the old text standing.
    const int left = storeChestsSaveData->timesTillHighRarityChipLeft;
    if (left > 0) {
        noticeText->SetText(Format("{0} More to guarantee {1} or higher Chip", left, chestData.minRarity));
    } else if (left == 0) {
        noticeText->SetText(Format("Next chest will guarantee {0} or higher Chip", chestData.minRarity));
    }
}

void StoreChestContainerUI::UpdateOpenChestButtons() {
    if (!storeChestsSaveData) return;
    const OpenStoreChestButton::KeyPayments payments = OpenStoreChestButton::SetUpChestPrices(
        *openStoreX1ChestButton, *openStoreX10ChestButton, chestData, chestKeyIcon);
    // The same flags light the alert dots and go to OnOpenClick as payWithKeys, so the dots and
    // the way of paying agree.
    isChestKeysMoreThan0 = payments.x1;
    isChestKeysMoreOrEq10 = payments.x10;
    openx1Alert->Show(isChestKeysMoreThan0);
    openx10Alert->Show(isChestKeysMoreOrEq10);
}

void StoreChestContainerUI::SetRewardButtonPlace() {
    if (!storeChestsSaveData) return;
    // The time left is in seconds: 3725 gives 1 hour, 2 minutes and 5 seconds, shown as 01:02:05.
    const std::int64_t left = storeChestsSaveData->GetTimeToRewardOpenLeft();
    // Whole days are left out, so that the full 24 hours read as zeros.
    timeToOpenChestText->SetText(Format("{0:D2}:{1:D2}:{2:D2}", left / 3600 % 24, left / 60 % 60, left % 60));

    const bool enabled = storeChestsSaveData->IsRewardOpenEnabled();
    // This runs each frame, so the objects are switched only when the state changes. The flag
    // starts as true, so the scene must start with the button on and the timer panel off: a first
    // call that finds the opening ready touches nothing.
    if (enabled == isRewardOpenEnabled) return;
    isRewardOpenEnabled = enabled;
    timeToOpenChestPanel->SetActive(!enabled);
    rewardedButton->Object().SetActive(enabled);
    rewardButtonAlert->Show(enabled);
}

void StoreChestContainerUI::OnInfoButtonClick() {
    StoreChestRarityChancesPopUpUI::PopUpParameters parameters;
    parameters.rarityChipChances = chestData.rarityChipChances;
    Global::UIController()->ShowScreen<StoreChestRarityChancesPopUpUI>(parameters);
}

void StoreChestContainerUI::OnOpenClick(int chests, bool payWithKeys, int hardPrice) {
    if (!storeChestsSaveData) return;
    // Payment comes before the draw, so a failed one leaves the chest unopened. Only a failed gem
    // payment scrolls to the gem packs; a failed key payment just stops.
    if (!OpenStoreChestButton::PayForChests(chests, payWithKeys, hardPrice, chestKeyType)) {
        if (payWithKeys) return;
        Log::Message("Not Enough Hard Currency");
        if (armoryChestsPanel) armoryChestsPanel->ScrollToHardIAPs();
        return;
    }
    OnOpenChest(chests);
}

void StoreChestContainerUI::OnRewardedOpen() {
    // Readiness is read from the save data again, not taken from the button's state. The time is
    // stamped before the chest opens, and no keys or gems are taken.
    if (!storeChestsSaveData || !storeChestsSaveData->IsRewardOpenEnabled()) return;
    storeChestsSaveData->ChangeLastRewardedChestTime(TimeManager::CurrentTime());
    OnOpenChest(1);
}

void StoreChestContainerUI::OnOpenChest(int chests) {
    const std::vector<Reward> drawn =
        StoreChestsParameters::GetRandomChipRarity(chests, *storeChestsSaveData, chestData);
    // The notice is refreshed after the draw, because the draw works on the save data that holds
    // the count to the guaranteed chip.
    UpdateNoticeText();
    UpdateOpenChestButtons();
    // The chips are granted here, before the popup appears, so the popup must only display them.
    const std::vector<Reward> rewards = ConvertAndReceive(drawn);

    StoreChestOpeningPopUpUI::PopUpParameters parameters;
    parameters.Rewards = rewards;
    parameters.chestData = chestData;
    parameters.storeChestsSaveData = storeChestsSaveData;
    // Openings made inside the popup use the same save data, so it calls back to keep this panel's
    // notice in step. The buttons need no such call, as they follow the currency event.
    parameters.action = Callback<>(this, &StoreChestContainerUI::UpdateNoticeText);
    parameters.chestSprites = chestSprites;
    parameters.chestKeyIcon = chestKeyIcon;
    Global::UIController()->ShowScreen<StoreChestOpeningPopUpUI>(parameters);
}

}  // namespace Kelvarn::inline UI
