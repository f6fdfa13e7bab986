#pragma once

#include "GameAssets/Scripts/UI/PopupUI.h"
#include "GameAssets/Scripts/UI/ToggleUI.h"

namespace Kelvarn::inline UI::inline Screens {

/// The switches of sound, music and vibration. Each change is stored at once.
class SettingsPopupUI final : public PopupUI {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    Ref<ToggleUI> soundsToggle;
    Ref<ToggleUI> musicToggle;
    Ref<ToggleUI> vibrationsToggle;
};

}  // namespace Kelvarn::inline UI::inline Screens
