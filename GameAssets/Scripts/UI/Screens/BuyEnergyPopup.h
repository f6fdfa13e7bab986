#pragma once

#include "GameAssets/Scripts/Ads/RewardedButton.h"
#include "GameAssets/Scripts/UI/PopupUI.h"
#include "GameAssets/Scripts/UpdateSystem/IUpdatable.h"

namespace Kelvarn::inline UI::inline Screens {

/// Sells energy for gems, and gives some for a video once in a while; until the next free energy, a countdown
/// stands in place of the video button.
class BuyEnergyPopup final : public PopupUI, public IUpdatable {
public:
    void Describe(Fields& fields) override;
    void Show(const AnyScreenParameters& parameters = {}) override;
    void UpdateObject(UpdateLayer updateLayer, float deltaTime) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Seconds until the video may be watched again; below 0 once it may.
    static std::int64_t FreeEnergyRemainingTime();
    void RefreshFreeState();

    void OnBuyClicked();
    void OnFreeEnergyRewarded();
    static void AddEnergy(int amount);

    Ref<Label> energyAmountForHardText;
    Ref<Label> energyAmountForFreeText;
    Ref<Label> hardPriceText;
    Ref<SceneObject> freeTimerGroup;
    Ref<Label> freeTimerText;
    Ref<ButtonUI> buyButton;
    Ref<RewardedButton> rewardedButton;

    bool isTimerEnabled = false;
};

}  // namespace Kelvarn::inline UI::inline Screens
