#include "GameAssets/Scripts/Turrets/Tesla.h"

#include "GameAssets/Scripts/Damage/DamageHelper.h"
#include "GameAssets/Scripts/Enemies/Enemy.h"

namespace Kelvarn::inline Turrets {

const ComponentRegistration<Tesla> registration;

void Tesla::Describe(Fields& fields) {
    Turret::Describe(fields);
    fields("range", range);
    fields("cooldown", cooldown);
    fields("firePivots", firePivots);
    fields("shotSound", shotSound);
    fields("lightning", lightning);
    fields("secondLightning", secondLightning);
    fields("shotVFX", shotVFX);
    fields("hitVFX", hitVFX, Optional);
    fields.Require(range > 0, "range", "must be above 0");
    fields.Require(cooldown >= 0, "cooldown", "must not be below 0");
    fields.Require(!firePivots.empty(), "firePivots", "needs an emitter in each tier model");
}

void Tesla::OnCreate() {
    Turret::OnCreate();
    lightning->SetEnabled(false);
}

void Tesla::Stop() {
    Turret::Stop();
    // The routine that would have put it out is stopped with the rest.
    lightning->SetEnabled(false);
    secondLightning->SetEnabled(false);
}

bool Tesla::TryApplyCard(const CardConfig& card) {
    switch (card.Type()) {
        case ECardType::TeslaReduceCooldown: cooldown /= card.FloatValue(); return true;
        case ECardType::TeslaChains:
            targets += card.IntValue();
            MultiplyDamage(card.FloatValue());
            return true;
        case ECardType::TeslaDamage: MultiplyDamage(card.FloatValue()); return true;
        case ECardType::TeslaChainsPlus: targets += card.IntValue(); return true;
        case ECardType::TeslaLightning: isDoubleLightningEnabled = true; return true;
        default: return false;
    }
}

void Tesla::OnFrame() {
    if (!canFire) return;
    std::vector<Ref<Enemy>> pool = GetEnemies();
    if (pool.empty()) return;

    // Both chains share one roll.
    bool isCritical = false;
    const float strikeDamage = GetDamage(isCritical);
    const std::vector<Ref<Enemy>> chain = TakeChain(pool);
    // Nobody within reach: it stays charged and tries again next frame.
    if (chain.empty()) return;
    Strike(chain, *lightning, lightningShown, strikeDamage, isCritical);
    if (isDoubleLightningEnabled) {
        const std::vector<Ref<Enemy>> second = TakeChain(pool);
        if (!second.empty()) Strike(second, *secondLightning, secondLightningShown, strikeDamage, isCritical);
    }

    canFire = false;
    StartRoutine(CoolDown());
    shotSound.Play();
    for (const Ref<ParticleSystem>& flash : shotVFX) {
        if (flash->Object().IsActive()) flash->Play();
    }
}

std::vector<Ref<Enemy>> Tesla::TakeChain(std::vector<Ref<Enemy>>& pool) const {
    std::vector<Ref<Enemy>> chain;
    Vec3 last = Position();
    while (static_cast<int>(chain.size()) < targets && !pool.empty()) {
        // The first in the pool, which is in the order the enemies were made, wins among equals.
        const auto nearest = std::ranges::min_element(pool, std::less{}, [&](const Ref<Enemy>& enemy) {
            return glm::distance(enemy->Position(), last);
        });
        if (glm::distance((*nearest)->Position(), last) > range) break;
        last = (*nearest)->Position();
        chain.push_back(*nearest);
        pool.erase(nearest);
    }
    return chain;
}

void Tesla::Strike(const std::vector<Ref<Enemy>>& chain, LightningEffect& effect, RoutineHandle& shown,
                   float strikeDamage, bool isCritical) {
    for (const Ref<Enemy>& enemy : chain) {
        DamageHelper::DealDamage(*this, *enemy, enemy->Position(), strikeDamage, isCritical);
        if (hitVFX) hitVFX.Create({.position = enemy->Position()});
    }
    // A strike that comes before the last one's lightning is out shows for its full time.
    shown.Stop();
    shown = StartRoutine(ShowLightning(chain, effect));
}

Routine Tesla::CoolDown() {
    co_await Seconds(cooldown);
    canFire = true;
}

Routine Tesla::ShowLightning(std::vector<Ref<Enemy>> chain, Ref<LightningEffect> effect) {
    // It follows the enemies as they move, and passes over those that are gone.
    std::vector<Ref<Transform>> points{ActiveMuzzle(firePivots)};
    for (const Ref<Enemy>& enemy : chain) points.emplace_back(enemy->GetTransform());
    effect->SetPoints(std::move(points));
    effect->SetEnabled(true);
    co_await Seconds(LightningSeconds);
    effect->SetEnabled(false);
}

}  // namespace Kelvarn::inline Turrets
