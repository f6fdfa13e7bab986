#pragma once

#include "Engine/Core/Curve.h"
#include "Engine/Physics/Layers.h"
#include "GameAssets/Scripts/Audio/AudioID.h"
#include "GameAssets/Scripts/Common/ParametersAsset.h"

namespace Kelvarn::inline UI {
class FloatingText;
class HealthBarHUD;
}  // namespace Kelvarn::inline UI

namespace Kelvarn::inline Rewards {
class RewardContentsConfig;
}

namespace Kelvarn {

/// Designer values that several features share.
class GeneralParameters final : public ParametersAsset<GeneralParameters> {
public:
    void Describe(Fields& fields) override;

    const AudioID& ClickButtonSound() const { return clickButtonSound; }
    const AudioID& PurchaseUpgradeSound() const { return purchaseUpgradeSound; }
    const RewardContentsConfig& RewardsConfig() const { return *rewardsConfig; }
    const Template<FloatingText>& FloatingTextPrefab() const { return floatingTextPrefab; }
    float KillsForSoftCurrency() const { return killsForSoftCurrency; }
    LayerMask EnemiesLayer() const { return enemiesLayer; }
    LayerMask LaserWallLayer() const { return laserWallLayer; }
    const Template<HealthBarHUD>& HealthBarHUDPrefab() const { return healthBarHUDPrefab; }
    float EliteModeHealthMultiplier() const { return eliteModeHealthMultiplier; }
    float EliteModeDamageMultiplier() const { return eliteModeDamageMultiplier; }
    float EliteModeRewardsMultiplier() const { return eliteModeRewardsMultiplier; }

    /// From the share of a lost stage's enemies that were killed to the share of its rewards.
    const Curve& LevelRewardsCurve() const { return levelRewardsCurve; }

    // Shortcuts for developers.
    static void Add1000ToAllCurrencies();
    static void AddMinutes(int min);
    static void AddHours(int hours);
    static void AddDays(int days);

    /// Ends the running stage as won with that share of the hero's health left, without rewards or results.
    static void CompleteCurrentStage(float Health);

private:
    AudioID clickButtonSound;
    AudioID purchaseUpgradeSound;
    Ref<const RewardContentsConfig> rewardsConfig;
    Template<FloatingText> floatingTextPrefab;
    float killsForSoftCurrency = 0;
    LayerMask enemiesLayer;
    LayerMask laserWallLayer;
    Template<HealthBarHUD> healthBarHUDPrefab;
    float eliteModeHealthMultiplier = 1;
    float eliteModeDamageMultiplier = 1;
    float eliteModeRewardsMultiplier = 1;
    Curve levelRewardsCurve;
};

}  // namespace Kelvarn
