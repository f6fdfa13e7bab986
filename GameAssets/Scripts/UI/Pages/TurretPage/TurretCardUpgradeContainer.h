#pragma once

#include "GameAssets/Scripts/Turrets/TurretConfig.h"
#include "GameAssets/Scripts/UI/Buttons/ButtonUI.h"

namespace Kelvarn::inline UI {

/// One row of the upgrade popup: a card that the kind's level opens, the level it takes, and a lock until
/// then. Tapping it shows the card.
class TurretCardUpgradeContainer final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetUpContainer(const TurretConfig::TurretCardUpgrade& entry);

private:
    void OnCreate() override;
    void OnClicked();

    Ref<Label> descriptionText;
    Ref<Label> lvlText;
    Ref<SceneObject> lockPanel;
    Ref<ButtonUI> button;

    TurretConfig::TurretCardUpgrade turretCardUpgrade;
};

}  // namespace Kelvarn::inline UI
