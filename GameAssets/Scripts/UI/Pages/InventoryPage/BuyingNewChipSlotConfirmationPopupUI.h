#pragma once

#include "GameAssets/Scripts/UI/PopupUI.h"

namespace Kelvarn::inline UI {

/// Asks before gems buy one more chip socket on every slot type. It stays open after a purchase; the
/// player closes it.
class BuyingNewChipSlotConfirmationPopupUI final : public PopupUI {
public:
    void Describe(Fields& fields) override;
    void Show(const AnyScreenParameters& parameters = {}) override;

    Ref<ButtonUI> ConfirmButton() const { return confirmButton; }

protected:
    void OnCreate() override;

private:
    Ref<Label> confirmationText;
    Ref<ButtonUI> confirmButton;
};

}  // namespace Kelvarn::inline UI
