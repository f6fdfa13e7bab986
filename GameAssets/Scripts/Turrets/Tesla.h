#pragma once

#include "Engine/Effects/LightningEffect.h"
#include "Engine/Effects/ParticleSystem.h"
#include "GameAssets/Scripts/Audio/AudioID.h"
#include "GameAssets/Scripts/Turrets/Turret.h"

namespace Kelvarn::inline Turrets {

/// The tesla coil: when charged it strikes a chain of enemies, the first the one nearest to the coil and each
/// further one the nearest to the last, every link within reach, and all of them alike. Then it recharges. A
/// card adds a second chain over the enemies that the first one left. It does not turn.
class Tesla final : public Turret {
public:
    void Describe(Fields& fields) override;
    EDamageType DamageType() const override { return EDamageType::Energy; }

    /// Also puts out the lightning that is shown.
    void Stop() override;

    bool CanFire() const { return canFire; }

private:
    // Seconds that a strike's lightning is shown.
    static constexpr float LightningSeconds = 0.25f;

    void OnCreate() override;
    void OnFrame() override;
    bool TryApplyCard(const CardConfig& card) override;
    ChipConfig::ChipTypes ChipType() const override { return ChipConfig::ChipTypes::TeslaDamage; }

    /// Takes a chain out of the pool: from the coil on, each time the enemy nearest to the last point, while
    /// it is within range and the chain is short of `targets`.
    std::vector<Ref<Enemy>> TakeChain(std::vector<Ref<Enemy>>& pool) const;

    /// Every enemy of the chain takes the same hit, and the lightning runs through them for a moment.
    void Strike(const std::vector<Ref<Enemy>>& chain, LightningEffect& effect, RoutineHandle& shown,
                float strikeDamage, bool isCritical);

    Routine CoolDown();
    Routine ShowLightning(std::vector<Ref<Enemy>> chain, Ref<LightningEffect> effect);

    float range = 0;     // The longest link, from the coil to the first enemy and from each to the next.
    float cooldown = 0;  // Seconds after a strike before the next.
    std::vector<Ref<Transform>> firePivots;  // One in each tier model.
    AudioID shotSound;
    Ref<LightningEffect> lightning;
    Ref<LightningEffect> secondLightning;
    std::vector<Ref<ParticleSystem>> shotVFX;  // Flashes at the emitters with each strike.
    Template<SceneObject> hitVFX;              // On each enemy struck.

    RoutineHandle lightningShown;
    RoutineHandle secondLightningShown;

    bool canFire = true;
    int targets = 3;  // The longest chain.
    bool isDoubleLightningEnabled = false;
};

}  // namespace Kelvarn::inline Turrets
