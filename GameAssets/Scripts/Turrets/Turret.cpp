/*
 * Carries what the turret kinds share: starting damage, cards and tiers, aiming, and the reaction
 * to the stage's end. A card passes through the kind's own TryApplyCard first, and only an
 * accepted one counts toward the tier. The tier decides which model is active, and through
 * ActiveMuzzle that decides where shots come from.
 */
#include "GameAssets/Scripts/Turrets/Turret.h"

#include "GameAssets/Scripts/ChipSystem/ChipsManager.h"
#include "GameAssets/Scripts/Common/Extensions.h"
#include "GameAssets/Scripts/Damage/CriticalHit.h"
#include "GameAssets/Scripts/Enemies/EnemiesQuery.h"
#include "GameAssets/Scripts/Enemies/Enemy.h"
#include "GameAssets/Scripts/EventBus.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Turrets/TurretsManager.h"
#include "GameAssets/Scripts/Turrets/TurretsParameters.h"

namespace Kelvarn::inline Turrets {

void Turret::Describe(Fields& fields) {
    fields("config", config);
    fields("states", states);
    fields("destroyVFX", destroyVFX);
    fields.Require(!states.empty(), "states", "needs the model of the first tier");
}

void Turret::OnCreate() {
    const std::shared_ptr<TurretItem> item = Global::TurretsManager().GetTurretItem(config);
    damage = static_cast<float>(item->GetCurLevelAttack());
    const Ref<const TurretsParameters> parameters = Global::TurretsParameters();
    criticalChance = parameters->CriticalChance();
    criticalDamageMultiplier = parameters->CriticalDamageMultiplier();
    // Must follow the line that sets the damage, as it scales it in place: an attack of 20 with
    // chips worth 0.15 gives 23.
    MultiplyDamage(1 + Global::ChipsManager().GetTotalValue(ChipType()));
}

void Turret::OnEnable() {
    EventBus::LevelCompleted.Add(this, &Turret::OnLevelCompleted);
    EventBus::LevelFailed.Add(this, &Turret::OnLevelFailed);
}

void Turret::OnDisable() {
    EventBus::LevelCompleted.Remove(this);
    EventBus::LevelFailed.Remove(this);
}

void Turret::ApplyCard(const CardConfig& card) {
    // A refused card leaves no trace: it is neither listed nor counted.
    if (!TryApplyCard(card)) return;
    _appliedCards.emplace_back(&card);
    ++cards;
    // With 3 models, the 4th card raises the tier to 1 and the 8th to 2; the 12th is still counted
    // but changes no model.
    if (cards % CardsPerTier == 0 && _state < static_cast<int>(states.size()) - 1) {
        ++_state;
        UpdateState();
    }
}

float Turret::GetDamage(bool& isCritical) const {
    // The stored damage is left as it is, so each call is an independent roll.
    const CriticalHit hit = CriticalHit::Roll(damage, criticalChance, criticalDamageMultiplier);
    isCritical = hit.isCritical;
    return hit.damage;
}

void Turret::Stop() {
    StopRoutines();
}

void Turret::UpdateState() {
    for (std::size_t i = 0; i < states.size(); ++i) states[i]->SetActive(static_cast<int>(i) == _state);
    // A pop-in still running is finished first, so that the next one grows to the full size again.
    Tweens::Complete(GetTransform());
    ScaleAppear(GetTransform(), PopInSeconds);
}

void Turret::OnLevelFailed() {
    Stop();
    destroyVFX->SetActive(true);
    // Detached before the turret is destroyed, so that the effect is not taken down with it.
    destroyVFX->Detach();
    Object().Destroy();
}

std::vector<Ref<Enemy>> Turret::GetEnemies() {
    return EnemiesQuery::All();
}

Ref<Enemy> Turret::GetNearestEnemy() {
    return EnemiesQuery::NearestToLine();
}

Ref<Transform> Turret::ActiveMuzzle(const std::vector<Ref<Transform>>& firePivots) {
    for (const Ref<Transform>& pivot : firePivots) {
        if (pivot && pivot->Object().IsActive()) return pivot;
    }
    // Callers must check for this, as it is also the answer to an empty list.
    return nullptr;
}

void Turret::AimAtNearestEnemy(const std::vector<Ref<Transform>>& rotationPivots) const {
    const Ref<Enemy> enemy = GetNearestEnemy();
    if (!enemy) return;
    // One aim, measured from the turret's own position, serves all the pivots.
    const Quat aim = LookRotation(enemy->Position() - Position());
    // A share of the angle still left, so the turn slows as it closes in: a frame of 0.02 seconds
    // covers 0.16 of it.
    const float share = Time::Delta() * RotationSpeed;
    for (const Ref<Transform>& pivot : rotationPivots)
        pivot->SetRotation(Slerp(pivot->Rotation(), aim, share));
}

}  // namespace Kelvarn::inline Turrets
