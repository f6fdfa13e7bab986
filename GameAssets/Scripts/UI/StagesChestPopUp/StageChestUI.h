#pragma once

#include "GameAssets/Scripts/StagesChests/StagesChestsData.h"
#include "GameAssets/Scripts/UI/StagesChestPopUp/ChestRewardPanelUI.h"

namespace Kelvarn::inline UI {

class StageContainerChestsUI;

/// One of the three chests of a stage, closed or open. While it is ready it glows, and a tap opens every
/// ready chest of its row; any other tap shows what is in it.
class StageChestUI final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetUpChest(int stageNumber, bool isChestOpen, bool isChestAvailable, bool isElite,
                    StageContainerChestsUI& stageContainerChests);

    /// Opens it if it is ready and gives what it holds; otherwise nothing.
    std::vector<Reward> OpenChest();

    Ref<ButtonUI> ChestButton() const { return chestButton; }

private:
    void OnCreate() override;
    void OnClicked();

    StagesChestsData::ChestType chestType = StagesChestsData::ChestType::JustChest;
    Ref<ButtonUI> chestButton;
    Ref<Image> chestIcon_Closed;
    Ref<Image> chestIcon_Opened;
    Ref<Image> highlightIcon;
    Ref<SceneObject> vfx;
    Ref<ChestRewardPanelUI> chestRewardPanel;

    bool isChestOpen = false;
    bool isChestAvailable = false;
    std::vector<Reward> rewards;  // As configured for the chest.
    int stageNumber = 0;
    bool isElite = false;
    Ref<StageContainerChestsUI> stageContainerChests;
};

}  // namespace Kelvarn::inline UI
