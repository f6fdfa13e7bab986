#pragma once

#include "GameAssets/Scripts/Ads/RewardedButton.h"
#include "GameAssets/Scripts/Alerts/AlertDotUI.h"
#include "GameAssets/Scripts/StoreChests/StoreChestsParameters.h"
#include "GameAssets/Scripts/UI/Buttons/ButtonUI.h"
#include "GameAssets/Scripts/UI/Pages/StorePage/OpenStoreChestButton.h"

namespace Kelvarn::inline UI {

class ArmoryChestsPanel;

/// One store chest: its picture, the count to its guaranteed chip, one or ten openings for keys or gems,
/// and the free opening after a video once a day, or the time until it comes back.
class StoreChestContainerUI final : public Component {
public:
    /// The chest drawn in two parts, so that its lid can fly off.
    struct ChestSprites {
        void Describe(Fields& fields);

        Ref<const Sprite> chestBase;
        Ref<const Sprite> chestLid;
    };

    void Describe(Fields& fields) override;

    void SetUpPanel(const StoreChestsParameters::StoreChest& chestData,
                    StoreChestsData::StoreChestsSaveData& storeChestsSaveData,
                    Ref<ArmoryChestsPanel> armoryChestsPanel);

    void UpdateNoticeText();
    void UpdateOpenChestButtons();
    void SetRewardButtonPlace();

    Ref<ButtonUI> Openx1Button() const { return openx1Button; }

private:
    void OnCreate() override;
    void OnFrame() override { SetRewardButtonPlace(); }

    void OnInfoButtonClick();
    void OnOpenx1Click() { OnOpenClick(1, isChestKeysMoreThan0, chestData.Openx1Price); }
    void OnOpenx10Click() { OnOpenClick(10, isChestKeysMoreOrEq10, chestData.Openx10Price); }
    void OnOpenClick(int chests, bool payWithKeys, int hardPrice);
    void OnRewardedOpen();
    void OnOpenChest(int chests);

    Ref<const Sprite> chestKeyIcon;
    Ref<Label> titleText;
    Ref<Label> noticeText;
    Ref<SceneObject> timeToOpenChestPanel;
    Ref<Label> timeToOpenChestText;
    ChestSprites chestSprites;
    Ref<ButtonUI> infoButton;
    Ref<ButtonUI> openx1Button;
    Ref<OpenStoreChestButton> openStoreX1ChestButton;
    Ref<AlertDotUI> openx1Alert;
    Ref<ButtonUI> openx10Button;
    Ref<OpenStoreChestButton> openStoreX10ChestButton;
    Ref<AlertDotUI> openx10Alert;
    Ref<RewardedButton> rewardedButton;
    Ref<AlertDotUI> rewardButtonAlert;

    StoreChestsParameters::StoreChest chestData;
    StoreChestsData::StoreChestsSaveData* storeChestsSaveData = nullptr;  // None until set up.
    bool isRewardOpenEnabled = true;
    Ref<ArmoryChestsPanel> armoryChestsPanel;
    bool isChestKeysMoreThan0 = false;
    bool isChestKeysMoreOrEq10 = false;
    ECurrencyType chestKeyType{};
};

}  // namespace Kelvarn::inline UI
