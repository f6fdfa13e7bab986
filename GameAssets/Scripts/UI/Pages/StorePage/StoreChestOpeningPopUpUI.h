/*
 * Lets a chest bought in the store be opened again without leaving its result screen. The opener
 * pays for, draws and grants the first opening and passes the chips in; later openings are paid
 * for and drawn by the popup itself, against the same save data. After each of those it notifies
 * the opener through the callback.
 */
#pragma once

#include "Engine/UI/ScrollView.h"
#include "GameAssets/Scripts/Rewards/RewardContents/RewardContentUI.h"
#include "GameAssets/Scripts/StoreChests/ChestAnimatedOpeningScript.h"
#include "GameAssets/Scripts/UI/Pages/StorePage/StoreChestContainerUI.h"
#include "GameAssets/Scripts/UI/PopupUI.h"

namespace Kelvarn::inline UI {

/// A chest that drops in and opens, then the chips that it gave; from here the same chest opens again, and
/// each opening replaces the chips shown.
class StoreChestOpeningPopUpUI final : public PopupUI {
public:
    struct PopUpParameters : ScreenParameters {
        std::vector<Reward> Rewards;  // Already granted.
        StoreChestsParameters::StoreChest chestData;
        // Borrowed, so it must stay valid for as long as the popup can open chests. When it is
        // null, a tap returns before anything is paid.
        StoreChestsData::StoreChestsSaveData* storeChestsSaveData = nullptr;
        Callback<> action;  // After each opening made here.
        StoreChestContainerUI::ChestSprites chestSprites;
        Ref<const Sprite> chestKeyIcon;
    };

    void Describe(Fields& fields) override;
    void Show(const AnyScreenParameters& parameters = {}) override;

    void ShowRewardWindow() { ShowRewardWindow(true); }
    void ShowRewardWindow(bool show);

    const std::vector<Ref<RewardContentUI>>& Cards() const { return cards; }

protected:
    void OnCreate() override;
    void OnScreenShown() override;

private:
    void UpdateRewardWindow(const std::vector<Reward>& rewards);
    // Reads the parameters without checking them, so it may run only after Show has stored them.
    void UpdateOpenChestButtons();
    void OpenChest(int chests);
    void OnOpenx1Click() { OnOpenClick(1, isChestKeysMoreThan0, chestData.Openx1Price); }
    void OnOpenx10Click() { OnOpenClick(10, isChestKeysMoreOrEq10, chestData.Openx10Price); }
    void OnOpenClick(int chests, bool payWithKeys, int hardPrice);
    void OnOpenChest(int chests);

    Ref<ScrollView> scrollRect;
    Ref<SceneObject> RewardWindow;
    Ref<ChestAnimatedOpeningScript> chest;
    Ref<Image> chestBaseImage;
    Ref<Image> chestLidImage;
    Ref<SceneObject> headerPanel;
    Ref<ButtonUI> openx1Button;
    Ref<OpenStoreChestButton> openStoreX1ChestButton;
    Ref<ButtonUI> openx10Button;
    Ref<OpenStoreChestButton> openStoreX10ChestButton;

    // Empty until Show receives parameters of this popup's own type; the tap handler and
    // OnScreenShown do nothing without them.
    std::optional<PopUpParameters> parameters;
    // The cards on display, destroyed and filled anew with each opening.
    std::vector<Ref<RewardContentUI>> cards;
    // Whether keys pay for one chest and for ten. UpdateOpenChestButtons sets both, and the click
    // handlers pass them on as the way to pay.
    bool isChestKeysMoreThan0 = false;
    bool isChestKeysMoreOrEq10 = false;
    ECurrencyType chestKeyType{};
    StoreChestsParameters::StoreChest chestData;
};

}  // namespace Kelvarn::inline UI
