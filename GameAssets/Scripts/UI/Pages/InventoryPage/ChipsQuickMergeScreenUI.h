#pragma once

#include "GameAssets/Scripts/UI/Pages/InventoryPage/ChipUI.h"
#include "GameAssets/Scripts/UI/PopupUI.h"

namespace Kelvarn {

/// The preview of the quick merge: every chip that it would use, stacked, and the choice to merge them or
/// not.
class ChipsQuickMergeScreenUI final : public PopupUI {
public:
    void Describe(Fields& fields) override;

    /// In the order shown.
    const std::vector<Ref<ChipUI>>& ChipUIs() const { return chipUIs; }

protected:
    void OnCreate() override;

private:
    void OnFirstFrame() override;
    void Confirm();

    Ref<SceneObject> chipsForMergeContent;
    Template<ChipUI> chipObject;
    Ref<ButtonUI> closeButton;
    Ref<ButtonUI> confirmButton;
    Ref<ButtonUI> cancelButton;

    ChipList currentChips;
    std::vector<Ref<ChipUI>> chipUIs;
};

}  // namespace Kelvarn
