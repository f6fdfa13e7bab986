#pragma once

#include "Engine/UI/ScrollView.h"
#include "GameAssets/Scripts/UI/PopupUI.h"
#include "GameAssets/Scripts/UI/StagesChestPopUp/StageContainerChestsUI.h"

namespace Kelvarn::inline UI {

/// The chests of every cleared stage of the present mode, a row a stage, and the next stage's as a preview.
/// The player opens chests here, and may choose a stage to go to.
class StagesChestsPopUpUI final : public PopupUI {
public:
    void Describe(Fields& fields) override;

    void ChooseNewStageToReplay(int newStage, StageContainerChestsUI& container);

    /// Closes the bubble shown before, if it is another one.
    void OnOpenNewRewardPanel(ChestRewardPanelUI& panel);

    /// The first row of that stage, or none.
    Ref<StageContainerChestsUI> GetContainerForExactStage(int stageNumber) const;

    void ScrollToContainer(const StageContainerChestsUI& container);

    /// Scrolls to the row of the selected stage, if it has one.
    void ScrolTo();

    const std::vector<Ref<StageContainerChestsUI>>& SpawnedContainers() const { return spawnedContainers; }

protected:
    void OnCreate() override;
    void OnScreenShown() override;

private:
    void OnFirstFrame() override;
    void ChooseFirstContainer();
    Ref<StageContainerChestsUI> AddContainer(const StagesChestsData::StageChestsData& data);
    void OnGoToStage();

    Ref<ButtonUI> closeButton;
    Ref<ButtonUI> goToStageButton;
    Template<StageContainerChestsUI> stageChestsContainer;
    Ref<Rect> content;
    Ref<ScrollView> scrollRect;
    Ref<Label> goToStageButtonText;

    bool isElite = false;
    Ref<ChestRewardPanelUI> lastShowedRewardPanel;
    const std::vector<StagesChestsData::StageChestsData>* chestDatas = nullptr;
    int ChoosedStageToReplay = 0;  // 0 while no row is chosen.
    Ref<StageContainerChestsUI> lastChoosedContainer;
    Ref<StageContainerChestsUI> lastSpawnedContainer;  // Of a cleared stage.
    std::vector<Ref<StageContainerChestsUI>> spawnedContainers;
};

}  // namespace Kelvarn::inline UI
