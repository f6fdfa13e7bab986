#pragma once

#include "GameAssets/Scripts/Cards/CardConfig.h"
#include "GameAssets/Scripts/ChipSystem/ChipConfig.h"
#include "GameAssets/Scripts/Damage/IDamageSource.h"
#include "GameAssets/Scripts/Turrets/TurretConfig.h"

namespace Kelvarn::inline Enemies {
class Enemy;
}

namespace Kelvarn::inline Turrets {

/// What every kind of turret is: its damage from the kind's lasting level and the chips, the critical values,
/// the cards it took and the tier model that they raised it to, and its end with the stage. A turret exists
/// only in a stage, built on a place through a card.
class Turret : public Component, public IDamageSource {
public:
    /// Every fourth card taken raises the tier, while a higher model exists.
    static constexpr int CardsPerTier = 4;

    void Describe(Fields& fields) override;

    int Cards() const { return cards; }
    Ref<const TurretConfig> Config() const { return config; }
    const std::vector<Ref<const CardConfig>>& AppliedCards() const { return _appliedCards; }

    /// Records the card if the kind takes it.
    void ApplyCard(const CardConfig& card);

    /// One hit's damage after the critical roll.
    float GetDamage(bool& isCritical) const;

    /// Ends the turret's timed behaviour.
    virtual void Stop();

protected:
    /// Sets the damage and critical values; a kind runs this first, then starts its own routines.
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Takes a card of the kind's own types, and refuses every other.
    virtual bool TryApplyCard(const CardConfig& card) = 0;

    /// The chips of this type raise the kind's damage.
    virtual ChipConfig::ChipTypes ChipType() const = 0;

    /// Shows the active tier model, popping the turret in.
    virtual void UpdateState();

    int State() const { return _state; }

    static std::vector<Ref<Enemy>> GetEnemies();
    static Ref<Enemy> GetNearestEnemy();

    void MultiplyDamage(float multiplier) { damage *= multiplier; }
    void AddCriticalChance(float value) { criticalChance += value; }
    void AddCriticalDamageMultiplier(float value) { criticalDamageMultiplier += value; }

    /// The first of the muzzles, one in each tier model, that is active.
    static Ref<Transform> ActiveMuzzle(const std::vector<Ref<Transform>>& firePivots);

    /// Turns the aiming parts a step toward the enemy nearest the line; with none, they stay as they are.
    void AimAtNearestEnemy(const std::vector<Ref<Transform>>& rotationPivots) const;

    float damage = 0;
    float criticalChance = 0;
    float criticalDamageMultiplier = 1;

private:
    static constexpr float RotationSpeed = 8;
    static constexpr float PopInSeconds = 0.35f;

    void OnLevelCompleted() { Stop(); }
    void OnLevelFailed();

    Ref<const TurretConfig> config;
    std::vector<Ref<SceneObject>> states;
    Ref<SceneObject> destroyVFX;
    int _state = 0;
    int cards = 0;
    std::vector<Ref<const CardConfig>> _appliedCards;
};

}  // namespace Kelvarn::inline Turrets
