/*
 * Runs the hero from creation to death. OnCreate combines base numbers with equipment, talents and
 * chips, then starts the shooting routine, which calls Fire at intervals while OnLateFrame moves
 * the hero and picks the target that Fire uses. Enemy deaths arrive over the event bus and feed
 * experience and levels, and cards change the same fields that the next shot reads. The end of a
 * level, the defeat of the enemies or the hero's death stops both the routine and the movement,
 * and nothing here starts them again.
 */
#include "GameAssets/Scripts/Heroes/HeroController.h"

#include "GameAssets/Scripts/Animations/AnimatorIK.h"
#include "GameAssets/Scripts/Bullets/Bullet.h"
#include "GameAssets/Scripts/Cards/CardsManager.h"
#include "GameAssets/Scripts/ChipSystem/ChipsManager.h"
#include "GameAssets/Scripts/Common/Extensions.h"
#include "GameAssets/Scripts/Damage/CriticalHit.h"
#include "GameAssets/Scripts/Debug/DebugParameters.h"
#include "GameAssets/Scripts/Enemies/EnemiesQuery.h"
#include "GameAssets/Scripts/Enemies/Enemy.h"
#include "GameAssets/Scripts/Enemies/EnemySpawnController.h"
#include "GameAssets/Scripts/EventBus.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Inventory/InventoryData.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"
#include "GameAssets/Scripts/Talents/TalentsManager.h"
#include "GameAssets/Scripts/Turrets/TurretsController.h"
#include "GameAssets/Scripts/UI/Input/InputController.h"

namespace Kelvarn::inline Heroes {

namespace {

// The hero holds fire for a moment when a stage begins.
constexpr float FirstShotDelay = 3;

}  // namespace

// Being const gives this object internal linkage, so HeroGun.cpp can use the same name in the same
// namespace without a clash.
const ComponentRegistration<HeroController> registration;

void HeroController::Describe(Fields& fields) {
    fields("inputSensitivity", inputSensitivity);
    fields("movementSpeed", movementSpeed);
    fields("lateralLimit", lateralLimit);
    fields("movementSpeedSmoothSpeed", movementSpeedSmoothSpeed);
    fields("animationController", animationController);
    fields("guns", guns);
    fields("bulletPrefabs", bulletPrefabs);
    fields("shotSound", shotSound);
    // Fire indexes this list and takes a remainder by its size, so an empty one would mean a
    // division by zero.
    fields.Require(!guns.empty(), "guns", "needs a gun");
    // BulletTier yields 0, 1 or 2 and is used as an index without a further check.
    fields.Require(bulletPrefabs.size() == 3, "bulletPrefabs", "needs one for each of three tiers");
}

void HeroController::OnCreate() {
    // The newest hero replaces the former one as the current hero.
    current = this;
    CardsManager::AssignHero(*this);

    // Kept for the hero's life, because NeededXP and the level cap read it after each kill.
    parameters = Global::HeroParameters();
    const TalentsManager& talents = Global::TalentsManager();
    const InventoryData& inventory = Global::SavesManager().InventoryData();
    // Equipment is added before the talent factor applies, so talents also strengthen equipment:
    // (100 + 50) * (1 + 0.2) gives 180. The hero starts at full health.
    maxHealth = health = (parameters->InitialHealth() + static_cast<float>(inventory.GetTotalHealth())) *
                         (1 + talents.GetTotalValue(ETalentType::Health));
    // Talents and chips multiply each other rather than add up: (10 + 20) * 1.5 * 1.2 gives 54.
    damage = (parameters->InitialDamage() + static_cast<float>(inventory.GetTotalAttack())) *
             (1 + talents.GetTotalValue(ETalentType::Damage)) *
             (1 + Global::ChipsManager().GetTotalValue(ChipConfig::ChipTypes::HeroDamage));
    bulletsExplosionRange = parameters->InitialBulletsExplosionRadius();
    // The chance grows by addition, while the critical damage below grows by a factor: 2 with a
    // talent total of 0.25 becomes 2.5.
    criticalChance = parameters->CriticalChance() + talents.GetTotalValue(ETalentType::CriticalChance);
    criticalDamage = parameters->CriticalDamage() * (1 + talents.GetTotalValue(ETalentType::CriticalDamage));
    fireRate = parameters->FireRate();
    // Comes last so that the routine finds the damage and the fire rate already set.
    shooting = StartRoutine(Shooting());
}

void HeroController::OnEnable() {
    EventBus::EnemyDeath.Add(this, &HeroController::OnEnemyDeath);
    EventBus::LevelCompleted.Add(this, &HeroController::Disable);
    EventBus::LevelFailed.Add(this, &HeroController::Disable);
}

// Mirrors OnEnable: a handler added to the bus there needs its removal here, or the bus would go
// on calling a disabled hero.
void HeroController::OnDisable() {
    EventBus::EnemyDeath.Remove(this);
    EventBus::LevelCompleted.Remove(this);
    EventBus::LevelFailed.Remove(this);
}

void HeroController::OnFirstFrame() {
    // The spawner is looked up on the first frame, not in OnCreate; with none present the hero
    // relies on the bus events alone.
    if (const Ref<EnemySpawnController> spawner = EnemySpawnController::Current())
        spawner->EnemiesDefeated.Add(this, &HeroController::Disable);
}

void HeroController::Disable() {
    shooting.Stop();
    isActive = false;
}

// Has no exit of its own and ends only through the shooting handle, which Disable and Die stop.
Routine HeroController::Shooting() {
    co_await Seconds(FirstShotDelay);
    while (true) {
        Fire();
        // The wait is read anew on each round, so a fire rate card shortens the very next wait:
        // 0.5 seconds with a card value of 1.25 becomes 0.4.
        co_await Seconds(fireRate);
    }
}

void HeroController::Fire() {
    // Leaves before the gun index moves on, so firing later resumes with the same gun.
    if (Global::DebugParameters()->DisableHeroFire()) return;
    HeroGun& gun = *guns[static_cast<std::size_t>(currentGunIndex)];
    // The gun has already launched these bullets when they come back; their damage and effects are
    // filled in below.
    const auto bullets = gun.Fire(BulletPrefab(), bulletsAmount, isSubBulletsEnabled,
                                  isExtraSubBulletsEnabled, nearestTarget, InputController::IsPressed);
    for (const Ref<Bullet>& bullet : bullets) {
        // Rolled for each bullet, so one volley can mix critical and normal hits.
        const CriticalHit hit = CriticalHit::Roll(damage, criticalChance, criticalDamage);
        bullet->Source = this;
        bullet->Damage = hit.damage;
        bullet->IsCritical = hit.isCritical;
        bullet->Penetrations = bulletsPenetrations;
        // Without the explosion card, the bullet keeps its own explosion settings.
        if (isBulletsExplosionEnabled) {
            bullet->IsExplosionEnabled = true;
            bullet->ExplosionChance = bulletsExplosionChance;
            bullet->ExplosionRadius = bulletsExplosionRange;
        }
    }
    // Takes the guns in turn: with two of them the index runs 0, 1, 0.
    currentGunIndex = (currentGunIndex + 1) % static_cast<int>(guns.size());
    shotSound.Play();
}

void HeroController::OnLateFrame() {
    if (isDead || !isActive) return;
    const float delta = Time::Delta();
    // Input moves a target that the hero then follows. Clamping the target, not the hero, keeps a
    // long drag past the edge from building up distance that must be undone first.
    targetPosition.x =
        std::clamp(targetPosition.x + InputController::Horizontal * inputSensitivity * movementSpeed,
                   -lateralLimit, lateralLimit);
    const Vec3 before = Position();
    // The clamp stops a slow frame from overshooting: speed 10 with a delta of 0.2 would give a
    // share of 2 and is held at 1.
    GetTransform().SetPosition(Lerp(before, targetPosition, Clamp01(movementSpeedSmoothSpeed * delta)));
    const Vec3 moved = Position() - before;
    animationController->SetFloat("MovementSpeed", glm::length(moved));
    // Maps the sideways step to 0 to 1 with 0.5 for standing still: a step of 0.25 gives 0.75, and
    // steps of 0.5 or more give 1.
    animationController->SetFloat("Direction", (std::clamp(2 * moved.x, -1.0f, 1.0f) + 1) * 0.5f);

    // While the player presses, the last target is kept for Fire, but the hero turns back to rest
    // instead of aiming.
    if (!InputController::IsPressed) nearestTarget = FindNearestTarget();
    const bool aims = !InputController::IsPressed && nearestTarget;
    TurnTowards(aims ? nearestTarget : nullptr);
}

Ref<Transform> HeroController::FindNearestTarget() const {
    const Ref<Enemy> nearest = EnemiesQuery::NearestToLine();
    return nearest ? Ref<Transform>(nearest->GetTransform()) : nullptr;
}

void HeroController::TurnTowards(Ref<Transform> target) {
    // A share of the remaining turn, so the motion slows as it nears the goal: a delta of 0.02
    // gives a tenth.
    const float share = Time::Delta() * GunsRotationSpeed;
    Transform& transform = GetTransform();
    if (!target) {
        transform.SetLocalRotation(Slerp(transform.LocalRotation(), Quat(), share));
        for (const Ref<HeroGun>& gun : guns)
            gun->GetTransform().SetLocalRotation(Slerp(gun->GetTransform().LocalRotation(), Quat(), share));
        return;
    }
    const Vec3 aim = target->Position();
    transform.SetRotation(Slerp(transform.Rotation(), LookRotation(SetY(aim - Position(), 0)), share));
    // Each gun aims from its own position, so guns standing apart converge on the target. Zeroing
    // the height keeps the turn level.
    for (const Ref<HeroGun>& gun : guns) {
        Transform& gunTransform = gun->GetTransform();
        gunTransform.SetRotation(
            Slerp(gunTransform.Rotation(), LookRotation(SetY(aim - gunTransform.Position(), 0)), share));
    }
}

void HeroController::OnEnemyDeath(Enemy& enemy, bool /*isRewarded*/) {
    if (isDead) return;
    AddXP(enemy.Config()->XPBounty());
    if (level >= parameters->MaxLevel()) {
        // At the top level there is no further need, so 1 of 1 is sent to report full progress.
        EventBus::HeroExperienceChanged.Raise(1, 1, level);
    } else {
        EventBus::HeroExperienceChanged.Raise(xp, NeededXP(), level);
    }
}

int HeroController::NeededXP() const {
    const std::vector<int>& needs = parameters->LevelsXP();
    // Level 1 reads entry 0. With three entries, level 5 reads entry 2, as the last one serves the
    // higher levels.
    return needs[static_cast<std::size_t>(std::clamp(level - 1, 0, static_cast<int>(needs.size()) - 1))];
}

void HeroController::AddXP(int amount) {
    if (level >= parameters->MaxLevel()) return;
    xp += amount;
    // At most one level for each kill; the rest of the experience waits for the next.
    if (xp >= NeededXP()) {
        // Must come before the level rises, since NeededXP depends on it. With 8 held, 15 gained
        // and a need of 10, 13 is carried into the next level.
        xp -= NeededXP();
        ++level;
        // Raised after both fields have changed, so listeners read the new level.
        LevelIncreased.Raise();
    }
    if (level >= parameters->MaxLevel()) xp = 0;
}

void HeroController::LevelUp() {
    // Leaves xp alone, so experience already gathered counts towards the new level.
    ++level;
    LevelIncreased.Raise();
}

void HeroController::DealDamage(float value) {
    if (isDead) return;
    health -= value;
    if (health <= 0) {
        health = 0;
        // Runs before the two events below, so their listeners already see a dead hero with 0
        // health, and Death reaches its listeners first.
        Die();
    }
    EventBus::HeroHealthChanged.Raise();
    EventBus::HeroDamaged.Raise();
}

void HeroController::Die() {
    if (isDead) return;
    // Set before anything else, so that a repeated call or further damage during the steps below
    // returns at once.
    isDead = true;
    shooting.Stop();
    isActive = false;
    animationController->SetTrigger("Death");
    for (const Ref<HeroGun>& gun : guns) gun->Object().SetActive(false);
    if (const Ref<AnimatorIK> ik = Object().FindInChildren<AnimatorIK>()) ik->SetEnabled(false);
    // Raised once the guns are hidden and the routine is stopped, so listeners meet the hero in
    // its final state.
    Death.Raise();
}

void HeroController::AddBulletsExplosionChance(float chance) {
    isBulletsExplosionEnabled = true;
    bulletsExplosionChance += chance;
}

void HeroController::ApplyCard(const CardConfig& card) {
    switch (card.Type()) {
        case ECardType::HeroAddBullet:
            // More bullets for a changed damage on each: one bullet of 100 with a card of 1 and
            // 0.75 becomes two of 75.
            bulletsAmount += card.IntValue();
            damage *= card.FloatValue();
            break;
        case ECardType::HeroBulletsPenetration: bulletsPenetrations += card.IntValue(); break;
        case ECardType::HeroDamage: damage *= card.FloatValue(); break;
        case ECardType::HeroSubBullets: isSubBulletsEnabled = true; break;
        case ECardType::HeroExplosionChance: AddBulletsExplosionChance(card.FloatValue()); break;
        // Changes the radius even before explosions are enabled; the result is used once they are.
        case ECardType::HeroExplosionRange: bulletsExplosionRange *= card.FloatValue(); break;
        case ECardType::HeroExtraSubBullets: isExtraSubBulletsEnabled = true; break;
        case ECardType::HeroFireRate: fireRate /= card.FloatValue(); break;
        case ECardType::HeroCriticalChance: criticalChance += card.FloatValue(); break;
        default:
            if (const Ref<TurretsController> turrets = TurretsController::Current()) turrets->ApplyCard(card);
            // Returns past the counter, so cards handed to the turrets never raise the bullet
            // tier.
            return;
    }
    // The fourth counted card brings tier 1 and the eighth tier 2.
    ++cards;
}

}  // namespace Kelvarn::inline Heroes
