/*
 * Plays the drop of an opened chest, reveals its chips and sells further openings of the same
 * chest. Show fills the cards, OnScreenShown starts the drop, and the animation's callback reveals
 * the reward window. A further opening pays in OnOpenClick, then draws, grants and replays the
 * drop in OnOpenChest. The stored parameters live on after Show, since those openings need their
 * save data, key icon and callback.
 */
#include "GameAssets/Scripts/UI/Pages/StorePage/StoreChestOpeningPopUpUI.h"

#include "GameAssets/Scripts/Common/Extensions.h"
#include "GameAssets/Scripts/EventBus.h"
#include "GameAssets/Scripts/Rewards/RewardExtensions.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<StoreChestOpeningPopUpUI> registration;

void StoreChestOpeningPopUpUI::Describe(Fields& fields) {
    PopupUI::Describe(fields);
    fields("scrollRect", scrollRect);
    fields("RewardWindow", RewardWindow);
    fields("chest", chest);
    fields("chestBaseImage", chestBaseImage);
    fields("chestLidImage", chestLidImage);
    fields("headerPanel", headerPanel);
    fields("openx1Button", openx1Button);
    fields("openStoreX1ChestButton", openStoreX1ChestButton);
    fields("openx10Button", openx10Button);
    fields("openStoreX10ChestButton", openStoreX10ChestButton);
}

void StoreChestOpeningPopUpUI::OnCreate() {
    PopupUI::OnCreate();
    openx1Button->Clicked.Add(this, &StoreChestOpeningPopUpUI::OnOpenx1Click);
    openx10Button->Clicked.Add(this, &StoreChestOpeningPopUpUI::OnOpenx10Click);
}

void StoreChestOpeningPopUpUI::Show(const AnyScreenParameters& newParameters) {
    PopupUI::Show(newParameters);
    parameters = newParameters.As<PopUpParameters>();
    if (!parameters) return;
    chestData = parameters->chestData;
    chestKeyType = chestData.chestKeyType;
    chestBaseImage->SetSprite(parameters->chestSprites.chestBase);
    chestLidImage->SetSprite(parameters->chestSprites.chestLid);
    UpdateRewardWindow(parameters->Rewards);
}

void StoreChestOpeningPopUpUI::OnScreenShown() {
    PopupUI::OnScreenShown();
    if (!parameters) return;
    // Each chest gives one chip.
    int chests = 0;
    // Amounts are summed instead of counting entries: rewards of 7 and 3 chips mean ten chests,
    // not two.
    for (const Reward& reward : parameters->Rewards) chests += reward.Amount;
    OpenChest(chests);
}

void StoreChestOpeningPopUpUI::ShowRewardWindow(bool show) {
    RewardWindow->SetActive(show);
    headerPanel->SetActive(show);
}

void StoreChestOpeningPopUpUI::UpdateRewardWindow(const std::vector<Reward>& rewards) {
    // The old cards go first, or the new chips would be added after those of the last opening.
    DestroyAll(cards);
    RewardContentUI::AddCells(rewards, scrollRect->Content().Object(), cards);
    UpdateOpenChestButtons();
}

void StoreChestOpeningPopUpUI::UpdateOpenChestButtons() {
    const OpenStoreChestButton::KeyPayments payments = OpenStoreChestButton::SetUpChestPrices(
        *openStoreX1ChestButton, *openStoreX10ChestButton, chestData, parameters->chestKeyIcon);
    isChestKeysMoreThan0 = payments.x1;
    isChestKeysMoreOrEq10 = payments.x10;
    const int gems = GetAmount(ECurrencyType::Hard);
    // Gems matter only where keys don't pay. With 250 gems and a price of 300 the button goes
    // dead; exactly 300 is enough.
    if (!isChestKeysMoreThan0) openx1Button->SetInteractable(gems >= chestData.Openx1Price);
    if (!isChestKeysMoreOrEq10) openx10Button->SetInteractable(gems >= chestData.Openx10Price);
}

void StoreChestOpeningPopUpUI::OpenChest(int chests) {
    chest->PlayChestDropAnimation(Callback<>(this, [this] { ShowRewardWindow(); }));
    // The event is chosen by the chest's name, so a renamed chest must be renamed here too; other
    // names raise nothing. The first opening is also reported from here, through OnScreenShown, as
    // the store panel raises no event itself.
    if (chestData.ChestName == "Warrior Chest") {
        EventBus::WarriorChestOpened.Raise(chests);
    } else if (chestData.ChestName == "Glory Chest") {
        EventBus::GloryChestOpened.Raise(chests);
    }
}

void StoreChestOpeningPopUpUI::OnOpenClick(int chests, bool payWithKeys, int hardPrice) {
    if (!parameters || !parameters->storeChestsSaveData) return;
    // Unlike the store panel, a failed payment here leads nowhere; the popup simply stays as it
    // is.
    if (!OpenStoreChestButton::PayForChests(chests, payWithKeys, hardPrice, chestKeyType)) return;
    OnOpenChest(chests);
}

void StoreChestOpeningPopUpUI::OnOpenChest(int chests) {
    const std::vector<Reward> drawn =
        StoreChestsParameters::GetRandomChipRarity(chests, *parameters->storeChestsSaveData, chestData);
    // Called after the draw, so that the store panel's notice reads the count as the draw left it.
    parameters->action();
    const std::vector<Reward> rewards = ConvertAndReceive(drawn);
    // Hidden before the cards are replaced, so that the new chips stay out of sight until the drop
    // has finished.
    ShowRewardWindow(false);
    OpenChest(chests);
    UpdateRewardWindow(rewards);
}

}  // namespace Kelvarn::inline UI
