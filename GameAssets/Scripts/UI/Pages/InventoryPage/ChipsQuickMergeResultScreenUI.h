#pragma once

#include "GameAssets/Scripts/UI/Pages/InventoryPage/ChipUI.h"
#include "GameAssets/Scripts/UI/PopupUI.h"

namespace Kelvarn::inline UI::inline Screens {

/// The chips that a quick merge has just made, one cell each.
class ChipsQuickMergeResultScreenUI final : public PopupUI {
public:
    struct PopUpParameters : ScreenParameters {
        ChipList mergeResult;
    };

    void Describe(Fields& fields) override;
    void Show(const AnyScreenParameters& parameters = {}) override;

    /// In the order shown.
    const std::vector<Ref<ChipUI>>& ChipUIs() const { return chipUIs; }

protected:
    void OnCreate() override;

private:
    Ref<SceneObject> chipsForMergeContent;
    Template<ChipUI> chipObject;
    Ref<ButtonUI> closeButton;

    PopUpParameters parameters;
    ChipList mergeResult;
    std::vector<Ref<ChipUI>> chipUIs;
};

}  // namespace Kelvarn::inline UI::inline Screens
