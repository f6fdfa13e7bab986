#pragma once

#include "GameAssets/Scripts/ChipSystem/Chip.h"
#include "GameAssets/Scripts/UI/Buttons/ButtonUI.h"

namespace Kelvarn::inline UI {

class ChipPopUpUI;

/// One socket on the chip popup. While the popup asks which chip to give up, a socket that holds one can be
/// tapped; a socket whose chip keeps the popup's out blinks red.
class ChipScrollItem_ChipPopUpUI final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetUp(std::shared_ptr<Chip> chip, Ref<ChipPopUpUI> popup, bool requiresBuying = false);

    /// Highlighted and tappable, or neither.
    void SetClickable(bool value);

    /// Three red blinks. One that has begun ignores further requests until it is over.
    void RedBlinkStart();

    const std::shared_ptr<Chip>& GetChip() const { return chip; }
    bool IsClickable() const { return isClickable; }
    bool CanBeReplaced() const { return !requiresBuying; }
    Ref<ButtonUI> Button() const { return button; }
    Ref<ButtonUI> UnlockButton() const { return unlockButton; }

private:
    void OnCreate() override;
    void OnClicked();

    Ref<ButtonUI> button;
    Ref<Image> iconBackImage;
    Ref<Image> iconImage;
    Ref<Label> description;
    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> emptyPanel;
    Ref<SceneObject> filledPanel;
    Ref<SceneObject> requiresBuingPanel;
    Ref<SceneObject> highlightPanel;
    Ref<ButtonUI> unlockButton;
    Ref<Label> unlockPriceText;  // The gems that the socket costs.

    std::shared_ptr<Chip> chip;
    bool isClickable = false;
    Ref<ChipPopUpUI> chipPopUpUI;
    bool canBlink = true;
    bool requiresBuying = false;
};

}  // namespace Kelvarn::inline UI
