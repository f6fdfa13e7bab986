#pragma once

#include "GameAssets/Scripts/Rewards/RewardContents/RewardContentUI.h"
#include "GameAssets/Scripts/UI/Buttons/ButtonUI.h"

namespace Kelvarn::inline Rewards {

/// One chip, by the picture and background of its rarity and the picture of its slot type. A tap shows what
/// the chip does.
class ChipRewardContentUI final : public RewardContentUI {
public:
    void Describe(Fields& fields) override;
    void SetReward(const Reward& reward) override;

    /// Opens the chip's own popup, when the cell has a button and the reward names a chip.
    void OpenChipPopUp() const;

protected:
    void OnCreate() override;

private:
    Ref<Image> icon;
    Ref<Image> slotIcon;
    std::vector<Ref<SceneObject>> backgrounds;  // By rarity.
    Ref<ButtonUI> button;

    Reward reward;
};

}  // namespace Kelvarn::inline Rewards
