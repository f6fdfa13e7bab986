#pragma once

#include "GameAssets/Scripts/EliteMode/ModeButton.h"
#include "GameAssets/Scripts/UI/Screens/InventoryItemPopupUI.h"

namespace Kelvarn::inline UI {

/// The Gear and Chip tabs of the equipment popup. A tab turns its page on every click, also when it is the
/// chosen one already, so the Chip page then reads the sockets anew.
class ChipGearButtonSystem_InventoryItemPopupUI final : public Component {
public:
    using Pages = Screens::InventoryItemPopupUI::Pages;

    void Describe(Fields& fields) override;

    Ref<ModeButton> ChipButton() const { return chipButton; }
    Ref<ModeButton> GearButton() const { return gearButton; }

private:
    void OnCreate() override;
    void Open(Pages page);

    Ref<Screens::InventoryItemPopupUI> popupUI;
    Ref<ModeButton> chipButton;
    Ref<ModeButton> gearButton;
    Pages onOpenPage = Pages::Gear;
};

}  // namespace Kelvarn::inline UI
