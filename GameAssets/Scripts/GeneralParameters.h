#pragma once

#include "Engine/Core/Curve.h"
#include "Engine/Physics/Layers.h"
#include "GameAssets/Scripts/Audio/AudioID.h"
#include "GameAssets/Scripts/Common/ParametersAsset.h"

namespace Kelvarn {

/// Designer values that several features share.
class GeneralParameters final : public ParametersAsset<GeneralParameters> {
public:
    void Describe(Fields& fields) override;

    const AudioID& ClickButtonSound() const { return clickButtonSound; }
    const AudioID& PurchaseUpgradeSound() const { return purchaseUpgradeSound; }
    float KillsForSoftCurrency() const { return killsForSoftCurrency; }
    LayerMask EnemiesLayer() const { return enemiesLayer; }
    LayerMask LaserWallLayer() const { return laserWallLayer; }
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

private:
    AudioID clickButtonSound;
    AudioID purchaseUpgradeSound;
    float killsForSoftCurrency = 0;
    LayerMask enemiesLayer;
    LayerMask laserWallLayer;
    float eliteModeHealthMultiplier = 1;
    float eliteModeDamageMultiplier = 1;
    float eliteModeRewardsMultiplier = 1;
    Curve levelRewardsCurve;
};

}  // namespace Kelvarn
