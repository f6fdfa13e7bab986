#pragma once

#include "GameAssets/Scripts/Saves/SavedRecord.h"
#include "GameAssets/Scripts/Turrets/TurretItem.h"

namespace Kelvarn::inline Turrets {

class TurretsData {
public:
    void Describe(Fields& fields) { fields("turrets", turrets); }

    /// Gives every kind of the bank its record.
    void Initialize();

    std::shared_ptr<TurretItem> CreateAndAddNewTurret(const TurretConfig& config);

    /// Made when it is missing.
    std::shared_ptr<TurretItem> GetTurretItem(Ref<const TurretConfig> config);

    bool IsCanBeUpgraded(const TurretItem& item) const;

    /// Does nothing at the last level, or when the player cannot pay.
    void UpgradeTurret(TurretItem& item);

private:
    std::vector<std::shared_ptr<TurretItem>> turrets;
};

}  // namespace Kelvarn::inline Turrets
