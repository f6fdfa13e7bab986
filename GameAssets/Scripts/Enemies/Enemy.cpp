/*
 * Runs an enemy from spawn to removal. OnCreate fixes its health, damage and speed, registers it
 * and starts the burn loop. OnFrame announces it and, at the line, either crashes it into the hero
 * or starts the attack loop, whose animation event lands the blow through HitHero. Killing hits,
 * crashes and the stage's end all meet in Die, which takes effect once. OnDestroy then removes the
 * registration and whatever bars are left.
 */
#include "GameAssets/Scripts/Enemies/Enemy.h"

#include "GameAssets/Scripts/Animations/AnimationEventsInterceptor.h"
#include "GameAssets/Scripts/Bullets/SlowDownField.h"
#include "GameAssets/Scripts/Common/Objects.h"
#include "GameAssets/Scripts/Damage/DamageHelper.h"
#include "GameAssets/Scripts/Enemies/EnemySpawnController.h"
#include "GameAssets/Scripts/EventBus.h"
#include "GameAssets/Scripts/GeneralParameters.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Heroes/HeroController.h"
#include "GameAssets/Scripts/Levels/LevelsParameters.h"
#include "GameAssets/Scripts/UI/FloatingText.h"
#include "GameAssets/Scripts/UI/HUD/HealthBarHUD.h"
#include "GameAssets/Scripts/UI/HUD/StageHealthBarHUD.h"
#include "GameAssets/Scripts/UI/Screens/GameplayScreenUI.h"
#include "GameAssets/Scripts/UI/UIController.h"

namespace Kelvarn::inline Enemies {

namespace {

// An enemy nearer than this is on the field and is introduced to the player.
constexpr float AppearanceDepth = 20;

// Hits this far behind the spawner count nothing.
constexpr float FalloffBeyondSpawner = 5;

constexpr float FlashBrightness = 0.75f;
constexpr float FlashSeconds = 0.35f;
// Times the frame time, this is the share of the remaining turn made in one frame: at 0.02 s, 8
// gives 16%.
constexpr float TurnToLineRate = 8;

const Color HeroDamageColor{1, 0, 0, 1};
const Quat FacingTheLine = FromEuler({0, 180, 0});

}  // namespace

const ComponentRegistration<Enemy> registration;

void Enemy::Describe(Fields& fields) {
    fields("config", config);
    fields("navMeshAgent", navMeshAgent);
    fields("animationController", animationController);
    fields("dieVFX", dieVFX, Optional);
    fields("animateDeath", animateDeath);
    fields("destroyDelay", destroyDelay);
    fields("mainCollider", mainCollider);
    fields("deathSound", deathSound);
    fields("destroySound", destroySound);
    fields("healthBarPivot", healthBarPivot);
    fields("renderer", renderer);
    fields("dieNearPlayer", dieNearPlayer);
    fields("animationEventsInterceptor", animationEventsInterceptor, Optional);
    fields("ignitionVFX", ignitionVFX, Optional);
}

void Enemy::OnCreate() {
    const LevelInfo difficulty = Global::LevelsParameters()->GetDifficulty();
    float size = 1;
    if (config->Type() == EEnemyType::Normal) {
        size = Random.Range(MinScale, MaxScale);
        GetTransform().SetLocalScale(GetTransform().LocalScale() * size);
    }
    const Ref<EnemySpawnController> spawner = EnemySpawnController::Current();
    const float waveFactor = spawner ? spawner->HealthMultiplier() : 1;
    // Size counts as well as the two multipliers: config health 100, difficulty 2, wave factor 1.5
    // and size 1.25 give 375. Damage does not depend on size or wave.
    maxHealth = health = size * (config->Health() * difficulty.HealthMultiplier() * waveFactor);
    navMeshAgent->SetSpeed(config->MovementSpeed());
    damage = config->Damage() * difficulty.DamageMultiplier();

    Objects<Enemy>::Add(this);
    // Has to follow the health calculation, because a boss's bar is filled from health and
    // maxHealth here.
    ShowBar();
    if (animationEventsInterceptor)
        animationEventsInterceptor->Subscribe(FireEventName, {this, &Enemy::HitHero});

    if (ignitionVFX) {
        // The search starts at the parent, so particle systems beside ignitionVFX are switched
        // together with it. Without a parent the list stays empty.
        if (const Ref<SceneObject> holder = ignitionVFX->Object().Parent())
            ignitionParticles = holder->FindAllInChildren<ParticleSystem>(Search::IncludeInactive);
        SetIgnitionParticles(false);
    }
    // Runs for the enemy's whole life; SetIgnition only changes the fields that this loop reads.
    StartRoutine(Burn());
}

// A boss borrows the gameplay screen's bar, a mini-boss gets a new bar of its own and a normal
// enemy has none. That is why the first is only hidden at the end while the second is destroyed.
void Enemy::ShowBar() {
    if (config->Type() == EEnemyType::Boss) {
        const Ref<GameplayScreenUI> screen = Global::UIController()->GetScreen<GameplayScreenUI>();
        if (!screen) return;
        stageHealthHUD = screen->StageHealthBarHUD();
        stageHealthHUD->Object().SetActive(true);
        stageHealthHUD->SetName(config->Title());
        stageHealthHUD->SetValue(health, maxHealth);
    } else if (config->Type() == EEnemyType::MiniBoss) {
        hud = Global::GeneralParameters()->HealthBarHUDPrefab().Create(
            {.parent = Global::UIController()->HUDLayer()});
        hud->SetTarget(healthBarPivot);
    }
}

void Enemy::OnFrame() {
    if (isDead) return;
    const float depth = Position().z;
    if (!isAppeared && depth < AppearanceDepth) {
        isAppeared = true;
        EventBus::EnemyAppeared.Raise(*this);
        // A listener may have killed this enemy during the event, and a dead one must not go on to
        // crash or attack.
        if (isDead) return;
    }

    // With an attack range of 3 the enemy acts once its z is below 5. The same distance decides
    // when a crashing enemy hits.
    if (depth < config->AttackRange() + PlayerBaseOffset) {
        if (dieNearPlayer) {
            // The blow has to come before Die, because HitHero does nothing for a dead enemy.
            HitHero();
            Die();
            return;
        }
        if (!isStopped) {
            // Never cleared again, so the attack loop is started only once.
            isStopped = true;
            attack = StartRoutine(Attack());
        }
        navMeshAgent->SetEnabled(false);
    }

    animationController->SetFloat("MovementSpeed", glm::length(navMeshAgent->Velocity()));
    if (isStopped)
        GetTransform().SetRotation(
            Slerp(GetTransform().Rotation(), FacingTheLine, Time::Delta() * TurnToLineRate));
}

// Only sets the animation trigger; the damage falls when the interceptor reports the event named
// FireEventName. The loop has no exit of its own and is stopped by Die.
Routine Enemy::Attack() {
    while (true) {
        animationController->SetTrigger("Fire");
        co_await Seconds(config->FireRate());
    }
}

void Enemy::HitHero() {
    // A blow whose clip was already under way when the enemy died lands no more.
    if (isDead) return;
    if (const Ref<HeroController> hero = HeroController::Current()) hero->DealDamage(damage);
    FloatingTextCreator::Create(damage, Position(), HeroDamageColor);
}

void Enemy::DealDamage(float value) {
    if (isDead) return;
    const Ref<EnemySpawnController> spawner = EnemySpawnController::Current();
    float falloff = 0;
    if (spawner) {
        const float far = spawner->Position().z + FalloffBeyondSpawner;
        // The falloff rises evenly from 0 at the line to 1 at `far`. With the spawner at z 35, far
        // is 40, so at z 21 it is 19 / 38 = 0.5 and a hit of 10 takes 5 health. The check before
        // it avoids a range of zero length; without a spawner hits count in full.
        if (far != PlayerBaseOffset) falloff = Clamp01(InverseLerp(PlayerBaseOffset, far, Position().z));
    }
    health -= value * (1 - falloff);
    // Die clears stageHealthHUD, so a killing hit no longer touches the boss bar below.
    if (health <= 0) Die();

    if (hud) hud->SetValue(health / maxHealth);
    if (stageHealthHUD) stageHealthHUD->SetValue(health, maxHealth);
    Flash();
}

void Enemy::Flash() {
    // The running flash is finished first, so two tweens do not drive the colour at once and the
    // old one's callback cannot clear the new handle.
    hitTween.Complete();
    hitTween =
        Tweens::Value(*this, FlashBrightness, 0.0f, FlashSeconds, [this](float value) { ShowFlash(value); })
            .SetEase(Ease::Linear)
            .OnComplete(this, [this] { hitTween = {}; });
}

void Enemy::ShowFlash(float value) {
    const float v = Clamp01(value);
    renderer->SetColor("_EmissionColor", Color(v, v, v, 1));
}

void Enemy::DieOnFail() {
    // Die passes this flag on with the EnemyDeath event, so it has to be cleared first.
    isRewarded = false;
    Die();
}

void Enemy::Die() {
    if (isDead) return;
    mainCollider->SetEnabled(false);
    navMeshAgent->SetEnabled(false);
    // Set before the death events, so listeners that hit this enemy again or query the live ones
    // already find it dead.
    isDead = true;
    attack.Stop();

    if (animateDeath) {
        StartRoutine(AnimateDeath());
    } else {
        // The rest of Die still uses this object, so it relies on Destroy not freeing it at once.
        DestroyEnemy();
    }
    deathSound.Play();

    Death.Raise();
    EventBus::EnemyDeath.Raise(*this, isRewarded);

    if (hud) hud->Object().Destroy();
    if (stageHealthHUD) stageHealthHUD->Object().SetActive(false);
    // Dropped so that OnDestroy, which may come destroyDelay seconds later, does not hide the bar
    // while another boss is using it.
    stageHealthHUD = nullptr;
    // This cuts Extinguish short, so isIgnition may stay set; the burn loop ends on isDead
    // instead.
    ignitionTimer.Stop();
    SetIgnitionParticles(false);
}

Routine Enemy::AnimateDeath() {
    animationController->SetTrigger("Death");
    co_await Seconds(destroyDelay);
    DestroyEnemy();
}

void Enemy::DestroyEnemy() {
    if (dieVFX) {
        dieVFX->SetActive(true);
        // Detached so that the effect is not destroyed together with the enemy.
        dieVFX->Detach();
    }
    destroySound.Play();
    Object().Destroy();
}

// Also covers an enemy removed without dying, whose bars Die never cleared. The flash is killed
// because its callbacks use this object.
void Enemy::OnDestroy() {
    Objects<Enemy>::Remove(this);
    if (hud) hud->Object().Destroy();
    if (stageHealthHUD) stageHealthHUD->Object().SetActive(false);
    hitTween.Kill();
}

void Enemy::StartMoveToPoint(Vec3 position) {
    navMeshAgent->SetDestination(position);
}

// Entering a field twice or leaving one not entered changes nothing. At speed 4, a first field
// with 0.5 gives 2, a second with 0.25 leaves it at 2, and leaving both gives 2 / 0.5 = 4. The
// multiplier must not be zero, since leaving divides by it.
void Enemy::SetSlowDown(SlowDownField& field, bool value, float multiplier) {
    const bool isListed = std::ranges::find(affectedSlowDownField, Ref(field)) != affectedSlowDownField.end();
    if (value && !isListed) {
        if (affectedSlowDownField.empty()) {
            slowDownMultiplier = multiplier;
            navMeshAgent->SetSpeed(navMeshAgent->Speed() * multiplier);
        }
        affectedSlowDownField.emplace_back(field);
    } else if (!value && isListed) {
        // A field that is gone holds nobody either.
        std::erase_if(affectedSlowDownField,
                      [&](const Ref<SlowDownField>& held) { return !held || held.Get() == &field; });
        if (affectedSlowDownField.empty()) navMeshAgent->SetSpeed(navMeshAgent->Speed() / slowDownMultiplier);
    }
}

// A new ignition replaces the source, the damage and the time left instead of adding to them: with
// 1 s left, a call for 3 s burns for 3 s from now.
void Enemy::SetIgnition(float duration, Ref<IDamageSource> source, float value) {
    if (isDead) return;
    ignitionSource = source;
    ignitionDamage = value;
    isIgnition = true;
    // Asked before the timer is stopped, so the particles are switched on only when no burn is
    // under way.
    if (!ignitionTimer.IsRunning()) SetIgnitionParticles(true);
    ignitionTimer.Stop();
    ignitionTimer = StartRoutine(Extinguish(duration));
}

Routine Enemy::Extinguish(float duration) {
    co_await Seconds(duration);
    SetIgnitionParticles(false);
    isIgnition = false;
}

// The beat is counted from the spawn, not from the ignition, so the first tick can come up to
// about 0.65 s late. If the source is gone, no damage is dealt, though the particles stay on until
// the timer ends.
Routine Enemy::Burn() {
    while (!isDead) {
        if (isIgnition && ignitionSource)
            DamageHelper::DealDamage(*ignitionSource, *this, Position(), ignitionDamage, false);
        co_await Seconds(IgnitionInterval);
    }
}

void Enemy::SetIgnitionParticles(bool value) {
    for (const Ref<ParticleSystem>& particles : ignitionParticles) {
        if (particles) particles->SetEmission(value);
    }
}

}  // namespace Kelvarn::inline Enemies
