#pragma once

#include "GameAssets/Scripts/Turrets/TurretConfig.h"

namespace Kelvarn::inline UI {

/// The picture of one turret kind that a chip helps.
class TurretItemUI_ForChipPopUp final : public Component {
public:
    void Describe(Fields& fields) override { fields("icon", icon); }

    void SetUp(Ref<const TurretConfig> config);

    Ref<const TurretConfig> Turret() const { return turretConfig; }

private:
    Ref<Image> icon;
    Ref<const TurretConfig> turretConfig;
};

}  // namespace Kelvarn::inline UI
