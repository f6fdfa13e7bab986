#pragma once

#include "GameAssets/Scripts/Cards/CardConfig.h"
#include "GameAssets/Scripts/Common/DataBanks/DataBank.h"
#include "GameAssets/Scripts/Damage/EDamageType.h"

namespace Kelvarn::inline Turrets {

/// A kind of turret as the lobby knows it: when it unlocks, and what each of its lasting levels costs and
/// gives.
class TurretConfig final : public DataBanks::DataBankItem {
public:
    struct UpgradeStep {
        void Describe(Fields& fields);

        int attack = 0;

        // What it costs to reach this level.
        int price = 0;
        int blueprint = 0;
    };

    /// A card that is offered in battle only from a certain level on.
    struct TurretCardUpgrade {
        void Describe(Fields& fields);

        std::string Description;
        int Level = 0;  // Counted from 1.
        Ref<const CardConfig> Card;
    };

    void Describe(Fields& fields) override;

    const std::string& Title() const { return title; }
    const std::string& Description() const { return description; }
    Ref<const Sprite> Icon() const { return icon; }
    Ref<const Sprite> SimpleIcon() const { return simpleIcon; }

    /// The kind is available once the normal stage of that number can be played.
    int UnlockLvl() const { return unlockLvl; }

    EDamageType DamageType() const { return damageType; }

    /// From level 0, and never empty.
    const std::vector<UpgradeStep>& UpgradeSteps() const { return upgradeSteps; }

    const std::vector<TurretCardUpgrade>& TurretCardUpgrades() const { return turretCardUpgrades; }

private:
    std::string title;
    std::string description;
    Ref<const Sprite> icon;
    Ref<const Sprite> simpleIcon;
    int unlockLvl = 0;
    EDamageType damageType{};
    std::vector<UpgradeStep> upgradeSteps;
    std::vector<TurretCardUpgrade> turretCardUpgrades;
};

}  // namespace Kelvarn::inline Turrets
