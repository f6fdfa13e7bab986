#pragma once

#include "GameAssets/Scripts/UI/PopupUI.h"

namespace Kelvarn::inline UI::inline Screens {

/// The hint that stands over the stopped battle while the player is to tap a free build place. It takes no
/// touch itself, so that the tap reaches the places.
class BuildTurretPopupUI final : public PopupUI {
public:
    struct Parameters : ScreenParameters {};

    void Describe(Fields& fields) override;
    void Show(const AnyScreenParameters& parameters = {}) override;
    void Hide(Callback<> onHidden = {}) override;

private:
    void StopPulse();

    Ref<Transform> _background;  // Pulses while the popup waits.
    std::optional<Parameters> parameters;
};

}  // namespace Kelvarn::inline UI::inline Screens
