/*
 * Sends slowing fields on a timer that starts when the turret is created. Each shot picks its
 * targets afresh and hands the turret's current values to the new field, so a card changes the
 * fields sent after it. The field is aimed at the spot where the enemy stands at that moment, not
 * at the enemy itself.
 */
#include "GameAssets/Scripts/Turrets/Inhibitor.h"

#include "GameAssets/Scripts/Bullets/SlowDownField.h"
#include "GameAssets/Scripts/Common/Extensions.h"
#include "GameAssets/Scripts/Enemies/Enemy.h"

namespace Kelvarn::inline Turrets {

const ComponentRegistration<Inhibitor> registration;

void Inhibitor::Describe(Fields& fields) {
    Turret::Describe(fields);
    fields("fieldDuration", fieldDuration);
    fields("fieldRange", fieldRange);
    fields("fireRate", fireRate);
    fields("maxDistance", maxDistance);
    fields("movementSpeedMultiplier", movementSpeedMultiplier);
    fields("slowDownFieldPrefabs", slowDownFieldPrefabs);
    fields("firePivots", firePivots);
    fields("rotationPivots", rotationPivots);
    fields("shotSound", shotSound);
    fields("shotVFX", shotVFX);
    fields.Require(fireRate > 0, "fireRate", "must be above 0");
    fields.Require(fieldRange > 0, "fieldRange", "must be above 0");
    // A slowed enemy's speed is divided by it again when it is let go.
    fields.Require(movementSpeedMultiplier > 0, "movementSpeedMultiplier", "must be above 0");
    // One prefab is needed even without muzzles: SendField takes size() - 1, which would wrap
    // round to a huge index on an empty list.
    fields.Require(!slowDownFieldPrefabs.empty() && slowDownFieldPrefabs.size() >= firePivots.size(),
                   "slowDownFieldPrefabs", "needs a field for each tier");
}

void Inhibitor::OnCreate() {
    Turret::OnCreate();
    StartRoutine(Shoot());
}

bool Inhibitor::TryApplyCard(const CardConfig& card) {
    switch (card.Type()) {
        case ECardType::InhibitorSlowdownRange:
            fieldRange *= card.FloatValue();
            MultiplyDamage(card.FloatValue2());
            return true;
        case ECardType::InhibitorSlowdownDuration: fieldDuration *= card.FloatValue(); return true;
        case ECardType::InhibitorDamage: MultiplyDamage(card.FloatValue()); return true;
        case ECardType::InhibitorExplosion: isExplosionEnabled = true; return true;
        case ECardType::InhibitorSlowdownField: isAdditionalSlowdownFieldEnabled = true; return true;
        default: return false;
    }
}

Routine Inhibitor::Shoot() {
    // The first shot waits only half the interval: with a fireRate of 4, shots come at 2, 6 and 10
    // s.
    co_await Seconds(fireRate * 0.5f);
    while (true) {
        Fire();
        co_await Seconds(fireRate);
    }
}

void Inhibitor::Fire() {
    const Ref<Enemy> nearest = GetNearestEnemy();
    const Ref<Transform> muzzle = ActiveMuzzle(firePivots);
    // With nobody alive it sends nothing and stays silent.
    if (!nearest || !muzzle) return;
    const Vec3 from = SetY(muzzle->Position(), ShotHeight);
    SendField(from, nearest->Position());

    if (isAdditionalSlowdownFieldEnabled) {
        std::vector<Ref<Enemy>> others = GetEnemies();
        // Without the nearest enemy in the list, the second field goes to a different one. If it
        // was the only enemy, the list is empty and just one field is sent.
        std::erase(others, nearest);
        if (const Ref<Enemy> other = GetRandom(others)) SendField(from, other->Position());
    }
    shotSound.Play();
    for (const Ref<ParticleSystem>& flash : shotVFX) flash->Play();
}

void Inhibitor::SendField(Vec3 from, Vec3 to) {
    // The tier picks the prefab, held to the last one: with three prefabs, a state of 4 uses index
    // 2.
    const Template<SlowDownField>& prefab =
        slowDownFieldPrefabs[std::min(static_cast<std::size_t>(State()), slowDownFieldPrefabs.size() - 1)];
    const Ref<SlowDownField> field = prefab.Create({.position = from, .rotation = Quat()});
    field->SetTarget(to);
    field->Source = this;
    field->Range = fieldRange;
    field->Duration = fieldDuration;
    field->MovementSpeedMultiplier = movementSpeedMultiplier;
    field->IsExplosionEnabled = isExplosionEnabled;
}

}  // namespace Kelvarn::inline Turrets
