#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Effects/ParticleSystem.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "GameAssets/Scripts/Audio/AudioID.h"
#include "GameAssets/Scripts/Damage/IDamageSource.h"
#include "GameAssets/Scripts/Enemies/EnemyConfig.h"

namespace Kelvarn::inline Animations {
class AnimationEventsInterceptor;
}

namespace Kelvarn::inline Bullets {
class SlowDownField;
}

namespace Kelvarn::inline UI {
class HealthBarHUD;
class StageHealthBarHUD;
}  // namespace Kelvarn::inline UI

namespace Kelvarn::inline Enemies {

/// One enemy on the field. It walks toward the defended line, where it either crashes into the hero or stops
/// and attacks; it takes hits that weaken with distance, can burn, and dies once. The hero stands at the
/// origin and enemies come down the z axis. Slow-down fields slow the ordinary kinds while they stand in one.
class Enemy final : public Component {
public:
    static constexpr float MinScale = 0.75f;
    static constexpr float MaxScale = 1.25f;

    /// The defended line's z.
    static constexpr float PlayerBaseOffset = 2;

    /// Seconds between the burn's ticks.
    static constexpr float IgnitionInterval = 0.65f;

    static constexpr const char* FireEventName = "Fire";

    void Describe(Fields& fields) override;

    Ref<const EnemyConfig> Config() const { return config; }
    bool IsDead() const { return isDead; }
    EDamageType Vulnerability() const { return config->Vulnerability(); }
    float VulnerabilityMultiplier() const { return config->VulnerabilityMultiplier(); }
    float Health() const { return health; }
    float MaxHealth() const { return maxHealth; }

    /// Takes a hit whose bonuses are already in it; the distance falloff is applied here.
    void DealDamage(float value);

    /// Burns for that long, dealing `damage` in the source's name at each tick.
    void SetIgnition(float duration, Ref<IDamageSource> source, float damage);

    /// Enters the field when `value` is set, and leaves it otherwise. The speed is multiplied on entering the
    /// first field and restored on leaving the last, so overlapping fields slow only once.
    void SetSlowDown(SlowDownField& field, bool value, float multiplier);

    /// Dies without reward, at the stage's end.
    void DieOnFail();

    void StartMoveToPoint(Vec3 position);

    Event<> Death;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    void ShowBar();
    void Flash();
    void ShowFlash(float value);
    void HitHero();
    void Die();
    void DestroyEnemy();
    void SetIgnitionParticles(bool value);

    Routine Attack();
    Routine AnimateDeath();
    Routine Burn();
    Routine Extinguish(float duration);

    Ref<const EnemyConfig> config;
    Ref<NavigationAgent> navMeshAgent;
    Ref<Animator> animationController;
    Ref<SceneObject> dieVFX;
    bool animateDeath = false;
    float destroyDelay = 0;
    Ref<Collider> mainCollider;
    AudioID deathSound;
    AudioID destroySound;
    Ref<Transform> healthBarPivot;
    Ref<MeshRenderer> renderer;
    bool dieNearPlayer = true;
    Ref<AnimationEventsInterceptor> animationEventsInterceptor;
    Ref<ParticleSystem> ignitionVFX;

    float maxHealth = 0;
    float health = 0;
    float damage = 0;
    bool isDead = false;
    bool isRewarded = true;
    Ref<HealthBarHUD> hud;
    Ref<StageHealthBarHUD> stageHealthHUD;
    Tween hitTween;
    bool isStopped = false;
    RoutineHandle attack;
    std::vector<Ref<SlowDownField>> affectedSlowDownField;
    float slowDownMultiplier = 1;  // The one applied on entering the first field.
    bool isIgnition = false;
    Ref<IDamageSource> ignitionSource;
    float ignitionDamage = 0;
    RoutineHandle ignitionTimer;
    std::vector<Ref<ParticleSystem>> ignitionParticles;
    bool isAppeared = false;
};

}  // namespace Kelvarn::inline Enemies
