#pragma once

#include "GameAssets/Scripts/ChipSystem/Chip.h"
#include "GameAssets/Scripts/Turrets/TurretConfig.h"

namespace Kelvarn::inline Chips {

/// A bonus that fits the sockets of one slot type.
class ChipConfig final : public DataBanks::DataBankItem {
public:
    /// Whose damage it raises.
    enum class ChipTypes {
        ShootingTurretDamage,
        RocketLauncherDamage,
        LaserDamage,
        TeslaDamage,
        InhibitorDamage,
        RailgunDamage,
        BossDamage,
        PhysicalDamage,
        FireDamage,
        EnergyDamage,
        IceDamage,
        HeroDamage,
        HiveDamage,
    };

    struct RarityValueData {
        void Describe(Fields& fields);

        Chip::RarityType rarity{};
        int value = 0;  // In percent.
    };

    void Describe(Fields& fields) override;

    ChipTypes ChipType() const { return chipType; }
    ItemTypes ChipSlot() const { return chipSlot; }

    /// The one that players see.
    const std::string& Name() const { return chipName; }

    /// With {0} for the value.
    const std::string& Description() const { return description; }

    const std::vector<RarityValueData>& RarityValuesList() const { return rarityValuesList; }

    /// Only shown; no rule reads it.
    const std::vector<Ref<const TurretConfig>>& TurretsToAffect() const { return turretsToAffect; }

    int GetValueBasedOnRarity(Chip::RarityType rarity) const;
    std::string GetFormattedDescription(Chip::RarityType rarity) const;

    // Shortcuts for developers.
    void Receive(Chip::RarityType rarity) const;
    void GetTotalValue() const;

private:
    ChipTypes chipType{};
    ItemTypes chipSlot{};
    std::string chipName;
    std::string description;
    std::vector<RarityValueData> rarityValuesList;
    std::vector<Ref<const TurretConfig>> turretsToAffect;
};

}  // namespace Kelvarn::inline Chips
