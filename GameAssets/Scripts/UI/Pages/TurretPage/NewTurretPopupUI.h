#pragma once

#include "GameAssets/Scripts/Turrets/TurretConfig.h"
#include "GameAssets/Scripts/UI/PopupUI.h"

namespace Kelvarn::inline UI::inline Screens {

/// Presents a turret kind that has just become available. As it closes, the kind's icon flies into the
/// lobby's turrets tab.
class NewTurretPopupUI final : public PopupUI {
public:
    struct PopUpParameters : ScreenParameters {
        Ref<const TurretConfig> turretConfig;
    };

    void Describe(Fields& fields) override;
    void Show(const AnyScreenParameters& parameters = {}) override;
    void Hide(Callback<> onHidden = {}) override;

private:
    Ref<Image> itemIconImage;
    Ref<Label> titleText;
    Ref<Label> decriptionText;
    std::optional<PopUpParameters> parameters;
};

}  // namespace Kelvarn::inline UI::inline Screens
