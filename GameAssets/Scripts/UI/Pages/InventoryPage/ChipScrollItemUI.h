#pragma once

#include "GameAssets/Scripts/ChipSystem/Chip.h"
#include "GameAssets/Scripts/UI/Buttons/ButtonUI.h"

namespace Kelvarn::inline UI {

/// One chip socket on the equipment popup: empty, holding a chip that can be taken out, or still to be
/// bought.
class ChipScrollItemUI final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Without a chip it is an empty socket, or a locked one when it must be bought first.
    void SetUp(std::shared_ptr<Chip> chip, Callback<> action, bool requiresBuying = false);

    const std::shared_ptr<Chip>& GetChip() const { return chip; }
    Ref<ButtonUI> RemoveButton() const { return removeButton; }
    Ref<ButtonUI> UnlockButton() const { return unlockButton; }

    Callback<> onChangeAction;

private:
    void OnCreate() override;
    void RemoveChip();

    Ref<Image> iconBackImage;
    Ref<Image> iconImage;
    Ref<Label> description;
    Ref<SceneObject> emptyPanel;
    Ref<SceneObject> filledPanel;
    Ref<SceneObject> requiresBuyingPanel;
    Ref<ButtonUI> removeButton;
    Ref<ButtonUI> unlockButton;
    Ref<Label> unlockPriceText;  // The gems that the socket costs.

    std::shared_ptr<Chip> chip;
};

/// A socket that stored no chip comes back from the save with one of id 0.
inline bool IsEmptySocket(const std::shared_ptr<Chip>& chip) {
    return !chip || chip->ID == 0;
}

/// The parts of a socket row that show what the socket holds.
struct SocketLook {
    Image& iconBackImage;
    Image& iconImage;
    Label& description;
    SceneObject& emptyPanel;
    SceneObject& filledPanel;
    SceneObject& requiresBuyingPanel;
    Label* unlockPriceText;  // The gems that the socket costs, when the row shows them.
};

/// Makes exactly one panel active: the locked one for a socket still to be bought, the empty one, or the
/// chip's picture and description.
void ShowSocket(const SocketLook& look, const std::shared_ptr<Chip>& chip, bool requiresBuying);

}  // namespace Kelvarn::inline UI
