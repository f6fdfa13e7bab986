/*
 * Turns a source's damage into the final amount, applies it to the enemy, shows it and adds it to
 * two sets of totals. The factors multiply one another: 100 damage with a type bonus of 0.2, a
 * weakness multiplier of 1.5 and a boss bonus of 0.1 gives 120, 180, then 198. The totals are
 * static, so all callers share them until they are cleared.
 */
#include "GameAssets/Scripts/Damage/DamageHelper.h"

#include "GameAssets/Scripts/ChipSystem/ChipsManager.h"
#include "GameAssets/Scripts/Enemies/Enemy.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/UI/FloatingText.h"

namespace Kelvarn::inline Damage {

namespace {

float TypeBonus(EDamageType type) {
    using enum ChipConfig::ChipTypes;
    const ChipsManager& chips = Global::ChipsManager();
    switch (type) {
        case EDamageType::Physical: return chips.GetTotalValue(PhysicalDamage);
        case EDamageType::Fire: return chips.GetTotalValue(FireDamage);
        case EDamageType::Energy: return chips.GetTotalValue(EnergyDamage);
        case EDamageType::Ice: return chips.GetTotalValue(IceDamage);
        // No chip value is looked up for Normal, so its factor stays 1.
        case EDamageType::Normal: return 0;
    }
    return 0;
}

/// Adds to the running total under that key, which joins the list the first time it is seen.
template <class Key, class Value>
void AddTo(std::vector<std::pair<Key, float>>& totals, const Value& key, float amount) {
    const auto total = std::ranges::find(totals, key, &std::pair<Key, float>::first);
    if (total == totals.end()) {
        totals.emplace_back(key, amount);
    } else {
        total->second += amount;
    }
}

}  // namespace

void DamageHelper::DealDamage(const IDamageSource& turret, Enemy& enemy, Vec3 hitPoint, float damage,
                              bool isCritical) {
    const EDamageType type = turret.DamageType();
    Color color = NormalDamageColor;
    float value = damage * (1 + TypeBonus(type));
    // The critical flag picks only the colour here, as the incoming damage already holds the
    // multiplier.
    if (type == enemy.Vulnerability()) {
        value *= enemy.VulnerabilityMultiplier();
        color = isCritical ? BonusCriticalDamageColor : BonusDamageColor;
    } else if (isCritical) {
        color = NormalCriticalDamageColor;
    }
    if (enemy.Config()->Type() == EEnemyType::Boss)
        value *= 1 + Global::ChipsManager().GetTotalValue(ChipConfig::ChipTypes::BossDamage);

    // The computed value is what gets shown and totalled; nothing is read back from the enemy.
    enemy.DealDamage(value);
    FloatingTextCreator::Create(value, hitPoint, color);

    AddTo(Stats, type, value);
    // A source that is not a Component has no type name to go by and is totalled as Other.
    const auto* const source = dynamic_cast<const Component*>(&turret);
    AddTo(SourceTotals, source ? source->GetComponentType().name : std::string_view("Other"), value);
}

void DamageHelper::ClearStats() {
    Stats.clear();
    SourceTotals.clear();
    StartTime = Time::Now();
}

void DamageHelper::ShowStats(bool reset) {
    const double seconds = Time::Now() - StartTime;
    for (const auto& [type, total] : Stats)
        Log::Message("[Stats] {0} - {1}, DPS: {2}", type, total, total / seconds);
    if (reset) Stats.clear();
}

}  // namespace Kelvarn::inline Damage
