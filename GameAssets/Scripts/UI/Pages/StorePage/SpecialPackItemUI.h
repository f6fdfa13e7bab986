#pragma once

#include "GameAssets/Scripts/Ads/RewardedButton.h"
#include "GameAssets/Scripts/Alerts/AlertDotUI.h"
#include "GameAssets/Scripts/Rewards/RewardContents/RewardContentUI.h"
#include "GameAssets/Scripts/SpecialPack/SpecialPackData.h"
#include "GameAssets/Scripts/UI/Buttons/ButtonUI.h"

namespace Kelvarn::inline UI {

/// One timed offer of the special pack: its title, its reward, how many takings are left in the period, and
/// the one button that takes it, by video, for free or for gems. A sold-out offer keeps a disabled button.
class SpecialPackItemUI final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetUp(const SpecialPackData::SpecialPackItem& specialPackItem, SpecialPackSetType setType);

    /// Shows the same offer again, as it stands now.
    void RefreshUI();

    /// Whether the player can pay for it; true for an offer that costs no gems.
    bool EnoughHard() const;

    /// None until it is set up.
    const SpecialPackData::SpecialPackItem* Item() const { return item ? &*item : nullptr; }

private:
    void OnCreate() override;
    void OnEnable() override { RefreshUI(); }

    void OnBuyClicked();
    void Collect();

    Ref<Label> titleText;
    Ref<Label> limitText;
    Ref<Label> buyButtonPriceText;
    Ref<Label> discountText;
    Ref<ButtonUI> buyButton;
    Ref<RewardedButton> rewardedButton;
    Ref<ButtonUI> freeButton;
    Ref<SceneObject> rewardContentCardPlacement;
    Ref<SceneObject> discountPanel;
    Ref<AlertDotUI> freeButtonAlert;

    std::optional<SpecialPackData::SpecialPackItem> item;  // A copy of the designer's offer.
    SpecialPackSetType setType = SpecialPackSetType::Daily;
    std::vector<Ref<RewardContentUI>> spawnedRewardContentUI;  // Made once, at the first set-up.
};

}  // namespace Kelvarn::inline UI
