#pragma once

#include "GameAssets/Scripts/UI/LevelPlanetIconController.h"
#include "GameAssets/Scripts/UI/StagesChestPopUp/StageChestUI.h"

namespace Kelvarn::inline UI {

class StagesChestsPopUpUI;

/// One stage in the chests popup: its planet and title, how well it was cleared, and its three chests. A tap
/// on the row chooses the stage for the popup's go button.
class StageContainerChestsUI final : public Component {
public:
    void Describe(Fields& fields) override;

    /// A stage that is not cleared yet shows its chests closed and not ready, and its badge as the template
    /// has it.
    void SetUp(StagesChestsData::StageChestsData data, bool isElite, StagesChestsPopUpUI& stagesChestsPopUp);

    void ChooseContainer(bool choose) { highlightImage->SetActive(choose); }

    /// Opens every ready chest of the stage at once, grants their rewards together and shows them.
    void OpenAllAvailableStageChests();

    const StagesChestsData::StageChestsData& data() const { return stageData; }
    Ref<StageChestUI> JustChest() const { return justChest; }

private:
    void OnCreate() override;
    void OnClicked();
    void OnInfoClicked();

    Ref<ButtonUI> containerButton;
    Ref<ButtonUI> infoButton;
    Ref<Label> titleText;
    Ref<StageChestUI> justChest;
    Ref<StageChestUI> halfHealthChest;
    Ref<StageChestUI> fullHealthChest;
    Ref<SceneObject> highlightImage;  // Shown while the row is chosen.
    Ref<SceneObject> clearAtHPPanel;
    Ref<Label> clearAtHPText;
    Ref<SceneObject> perfectlyClearPanel;
    Ref<LevelPlanetIconController> levelPlanetIconRotator;

    StagesChestsData::StageChestsData stageData;
    bool isElite = false;
    Ref<StagesChestsPopUpUI> stagesChestsPopUp;
};

}  // namespace Kelvarn::inline UI
