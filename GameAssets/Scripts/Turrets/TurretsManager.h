#pragma once

#include "GameAssets/Scripts/Common/Singleton.h"
#include "GameAssets/Scripts/Turrets/TurretsData.h"

namespace Kelvarn::inline Turrets {

/// The lasting levels of the turret kinds, their unlocking, and the cards that a level opens.
class TurretsManager final : public Singleton<TurretsManager> {
public:
    void Initialize();

    std::shared_ptr<TurretItem> GetTurretItem(Ref<const TurretConfig> config) {
        return data->GetTurretItem(config);
    }

    /// Raises both events, whether or not the upgrade could be made.
    void UpgradeTurret(TurretItem& item);
    bool IsCanBeUpgraded(const TurretItem& item) const { return data->IsCanBeUpgraded(item); }
    bool HasUpgradeableTurrets();
    void AddBlueprints(const TurretConfig& turret, int amount);

    /// By the stages won as they stand now, whereas the list also holds every kind that has ever been in it.
    bool IsTurretUnlocked(const TurretConfig& config) const;
    std::vector<Ref<const TurretConfig>> GetUnlockedTurrets();

    /// False for a card that needs a higher level of its turret.
    bool IsCardAvailable(const CardConfig& card);

    Event<> OnUpdate;
    Event<> OnBlueprintsChange;

private:
    TurretsData* data = nullptr;
};

}  // namespace Kelvarn::inline Turrets
