#pragma once

#include "Engine/UI/Slider.h"
#include "GameAssets/Scripts/Alerts/AlertDotUI.h"
#include "GameAssets/Scripts/Turrets/TurretItem.h"
#include "GameAssets/Scripts/UI/Buttons/ButtonUI.h"

namespace Kelvarn::inline UI {

/// One turret kind on the turrets page: its level and how many blueprints the next level takes, or, while
/// the kind is locked, the stage that unlocks it. Tapping an available kind opens its upgrade popup.
class TurretItemUI final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows that kind; with none it shows what it showed before.
    void SetUp(Ref<const TurretConfig> config);
    void RefreshItem();
    void ShowAlert(bool show) { alertPoint->Show(show); }

    /// None until it is set up.
    const std::shared_ptr<Kelvarn::TurretItem>& TurretItem() const { return turretItem; }
    Ref<ButtonUI> Button() const { return button; }
    bool CanUpgrade() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnButtonClick();

    std::shared_ptr<Kelvarn::TurretItem> turretItem;
    Ref<ButtonUI> button;
    Ref<Label> titleText;
    Ref<Image> turretIconImage;
    Ref<Label> lvlText;
    Ref<Slider> blueprintsProgressBar;
    Ref<Label> blueprintsProgressText;
    Ref<SceneObject> LockPanel;
    Ref<Label> lockPanelLvlText;
    Ref<SceneObject> UnlockElementsPanel;
    Ref<AlertDotUI> alertPoint;
    Ref<const TurretConfig> turretConfig;
};

}  // namespace Kelvarn::inline UI
