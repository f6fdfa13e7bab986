#pragma once

#include "GameAssets/Scripts/UI/Pages/TurretPage/TurretItemUI.h"

namespace Kelvarn::inline UI {

/// The cells of every turret kind, the available ones first, each with a dot while it can be upgraded.
class TurretsGridUI final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Makes the cells; once.
    void SetUp();
    void RefreshAlerts();

    /// In the order shown.
    const std::vector<Ref<TurretItemUI>>& TurretItems() const { return turretItems; }

private:
    void OnFirstFrame() override { RefreshAlerts(); }
    void OnEnable() override;
    void OnDisable() override;

    Ref<SceneObject> content;
    Template<TurretItemUI> turretItemUIObj;

    std::vector<Ref<TurretItemUI>> turretItems;
};

}  // namespace Kelvarn::inline UI
