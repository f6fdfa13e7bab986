#pragma once

#include "GameAssets/Scripts/Alerts/AlertDotUI.h"

namespace Kelvarn::inline UI {

/// Marks the other mode's tab while a chest of that mode is ready. The tab of the present mode never wears a
/// dot: the chests button speaks for it.
class ModeGroupAlerts_BattlePage final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void Refresh();

    Ref<AlertDotUI> normalModeButtonAlertPrefab;
    Ref<AlertDotUI> eliteModeButtonAlertPrefab;
};

}  // namespace Kelvarn::inline UI
