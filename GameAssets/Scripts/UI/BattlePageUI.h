#pragma once

#include "GameAssets/Scripts/UI/Buttons/ButtonUI.h"
#include "GameAssets/Scripts/UI/PageUI.h"

namespace Kelvarn::inline UI {

/// The lobby page from which a stage is started: the selected stage of the present mode, the arrows to the
/// neighbouring stages, the fight button with its energy cost, and the buttons of the enemies, the daily
/// quests, the stage chests and the auto patrol.
class BattlePageUI final : public PageUI {
public:
    void Describe(Fields& fields) override;

    Ref<ButtonUI> StagesButton() const { return stagesButton; }

private:
    void OnCreate() override;
    void OnEnable() override;

    void Refresh();
    void OnFightClicked();
    void OnLeftClicked();
    void OnRightClicked();
    void OnTasksClicked();
    void OnInfoClicked();

    Ref<ButtonUI> fightButton;
    Ref<Label> levelNumberText;
    Ref<Label> levelNameText;
    Ref<ButtonUI> leftButton;
    Ref<ButtonUI> rightButton;
    Ref<Label> unlockText;
    Ref<ButtonUI> infoButton;
    Ref<ButtonUI> autoPatrolButton;
    Ref<ButtonUI> stagesButton;
    Ref<ButtonUI> tasksButton;
    Ref<SceneObject> energyPriceGroup;
    Ref<Label> fightEnergyPrice;

    std::string unlockTextFormat;
};

}  // namespace Kelvarn::inline UI
