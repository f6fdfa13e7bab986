/*
 * Gives a stage's health and damage multipliers. The stored pair stays raw, and the elite factors
 * from the general parameters are applied at each read, so the answer follows the mode played at
 * that moment.
 */
#include "GameAssets/Scripts/Levels/LevelInfo.h"

#include "GameAssets/Scripts/GameController.h"
#include "GameAssets/Scripts/GeneralParameters.h"
#include "GameAssets/Scripts/Global.h"

namespace Kelvarn::inline Levels {

namespace {

bool IsEliteMode() {
    // Without a game controller the mode counts as normal, and the raw multipliers are returned.
    const Ref<GameController> game = Global::GameController();
    return game && game->IsEliteMode();
}

}  // namespace

void LevelInfo::Describe(Fields& fields) {
    fields("healthMultiplier", healthMultiplier);
    fields("damageMultiplier", damageMultiplier);
}

float LevelInfo::HealthMultiplier() const {
    return IsEliteMode() ? healthMultiplier * Global::GeneralParameters()->EliteModeHealthMultiplier()
                         : healthMultiplier;
}

float LevelInfo::DamageMultiplier() const {
    return IsEliteMode() ? damageMultiplier * Global::GeneralParameters()->EliteModeDamageMultiplier()
                         : damageMultiplier;
}

void LevelInfo::SetInfo(float health, float damage) {
    healthMultiplier = health;
    damageMultiplier = damage;
}

}  // namespace Kelvarn::inline Levels
