/*
 * Plays an effect by making particles whose random values are fixed at birth and whose place and
 * look are computed from their age when drawn. Play sets the start, OnLateFrame removes expired
 * particles and makes those that have come due, and Draw turns the rest into quads by way of
 * CornersOf. Particles point into the effect's list of emitters, so that list must stay in place
 * while they exist.
 */
#include "Engine/Effects/ParticleSystem.h"

#include <cmath>

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Rendering/WorldView.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

namespace {

const ComponentRegistration<ParticleSystem> registration;

/// No effect reaches farther than this from its object, at a scale of 1.
constexpr float FarthestReach = 20;

float Pick(Vec2 range) {
    return VisualRandom.Range(range.x, range.y);
}

/// Uniform over the directions that are at most `spread` degrees off the axis.
Vec3 DirectionAbout(Vec3 axis, float spread) {
    // Equal steps of the cosine cover equal areas of a sphere, which picking the angle itself
    // would not. A spread of 180 gives -1 to 1, the whole sphere; 90 gives the half around the
    // axis.
    const float forward = Pick({std::cos(glm::radians(spread)), 1});
    const float around = Pick({0, glm::two_pi<float>()});
    // Rounding could push the difference below zero, and the root would then be NaN.
    const float aside = std::sqrt(std::max(1 - forward * forward, 0.0f));
    return LookRotation(axis) * Vec3(std::cos(around) * aside, std::sin(around) * aside, forward);
}

}  // namespace

void ParticleSystem::Describe(Fields& fields) {
    fields("effect", effect);
    fields("tint", tint);
    fields("playsWhenEnabled", playsWhenEnabled);
    fields("destroysObjectAtEnd", destroysObjectAtEnd);
    fields("followsObject", followsObject);
    fields("usesRealTime", usesRealTime);
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    // Particles from before the object was disabled would otherwise show up again, since the clock
    // may have run on.
    particles.clear();
    isPlaying = false;
    if (playsWhenEnabled) Play();
}

void ParticleSystem::Play() {
    if (!effect || !IsRunning()) return;
    isPlaying = true;
    startTime = Now();
    // Negative means that the burst is still owed; EmitAtRates tests for it.
    emittedFor = -1;
}

// Particles are made late in the frame, so that a script can still scale and turn a new effect.
void ParticleSystem::OnLateFrame() {
    const double now = Now();
    std::erase_if(particles,
                  [&](const Particle& particle) { return now - particle.birthTime >= particle.life; });
    if (!isPlaying) return;

    const double played = now - startTime;
    // The cap keeps a late frame from emitting past the end: at 2.05 s of a 2 s effect, only
    // particles due by 2 s are made.
    const double emitUpTo = effect->Loops() ? played : std::min<double>(played, effect->Duration());
    if (isEmissionOn) EmitAtRates(emittedFor, emitUpTo);
    // Moves on even while emission is off, so that the particles missed are not made up for later.
    // A burst that falls in such a time is lost.
    emittedFor = emitUpTo;

    // By the clock, not by the particles: their lives are random, and the game must not depend on that.
    if (effect->Loops() || played < effect->Duration() + effect->LongestLife()) return;
    isPlaying = false;
    if (destroysObjectAtEnd) Object().Destroy();
}

double ParticleSystem::Now() const {
    return usesRealTime ? Time::RealNow() : Time::Now();
}

void ParticleSystem::EmitAtRates(double from, double to) {
    for (const Emitter& emitter : effect->Emitters()) {
        // Only the first call after Play comes with a negative start, so the burst happens once.
        for (int i = 0; from < 0 && i < emitter.burst; ++i) Emit(emitter, startTime);
        const auto madeBy = [&](double time) {
            return static_cast<std::int64_t>(std::max(time, 0.0) * emitter.rate);
        };
        // Counts whole particles since the start, so fractions are not lost between frames. At a
        // rate of 10, going from 0.25 s to 0.48 s makes numbers 3 and 4, born at 0.3 s and 0.4 s
        // whatever the frame rate. At a rate of 0 the loop does not run, and nothing is divided by
        // it.
        for (auto number = madeBy(from) + 1; number <= madeBy(to); ++number) {
            Emit(emitter, startTime + static_cast<double>(number) / emitter.rate);
        }
    }
}

void ParticleSystem::Emit(const Emitter& emitter, double birthTime) {
    Particle particle{.emitter = &emitter,
                      .birthTime = birthTime,
                      .life = Pick(emitter.life),
                      .position = emitter.offset + emitter.area * VisualRandom.InsideUnitSphere(),
                      .velocity = DirectionAbout(emitter.direction, emitter.spread),
                      .scale = 1,
                      .size = Pick(emitter.size),
                      .angle = Pick(emitter.angle),
                      .spin = Pick(emitter.spin)};
    particle.velocity *= Pick(emitter.speed);
    // A particle that stays behind is put into world space now, with the scale of this moment. One
    // that follows stays in the object's space until CornersOf converts it.
    if (!followsObject) {
        const Transform& transform = GetTransform();
        particle.scale = transform.Scale().x;
        particle.position = transform.ToWorld(particle.position);
        particle.velocity = transform.Rotation() * particle.velocity * particle.scale;
    }
    particles.push_back(particle);
}

void ParticleSystem::Draw(WorldView& view) const {
    if (particles.empty() || !isSeenByCameras || !view.CanSee(Position(), FarthestReach)) return;
    Draw(view.effectQuads, {.right = view.right, .up = view.up, .eye = view.eye});
}

void ParticleSystem::Draw(QuadList& quads, const Viewpoint& viewpoint) const {
    const Emitter* lastEmitter = nullptr;
    std::optional<TextureRegion> region;
    for (const Particle& particle : particles) {
        const Emitter& emitter = *particle.emitter;
        // Particles of one emitter tend to lie side by side, so the sprite is looked up only when
        // the emitter changes.
        if (std::exchange(lastEmitter, &emitter) != &emitter)
            region = emitter.sprite ? emitter.sprite->Region(1, viewpoint.pages) : std::nullopt;
        if (!region) continue;

        const auto age = static_cast<float>(Now() - particle.birthTime);
        const float share = InverseLerp(0, particle.life, age);
        const Color color = emitter.color.Tinted(tint).Tinted(Lerp(Color(), emitter.endTint, share));
        quads.Add(CornersOf(particle, age, viewpoint), *region,
                  {color.Faded(emitter.opacityOverLife.Evaluate(share) * viewpoint.opacity), emitter.glow});
    }
}

QuadList::Corners ParticleSystem::CornersOf(const Particle& particle, float age,
                                            const Viewpoint& viewpoint) const {
    const Emitter& emitter = *particle.emitter;
    const float speedLeft = std::exp(-emitter.drag * age);
    // The integral of the decaying speed: with a drag of 2, one second covers what full speed
    // would in 0.43 s, and no age gets beyond 0.5 s. Without drag the formula would divide by
    // zero.
    const float secondsAtFullSpeed = emitter.drag > 0 ? (1 - speedLeft) / emitter.drag : age;
    const Vec3 fallSpeed = emitter.gravity * (particle.scale * age);
    // Gravity is not slowed by drag. Half the final fall speed times the age is the way fallen: a
    // gravity of 10 for 2 s gives a speed of 20 and a way of 20.
    Vec3 center = particle.position + particle.velocity * secondsAtFullSpeed + fallSpeed * (age / 2);
    Vec3 motion = particle.velocity * speedLeft + fallSpeed;
    float half = particle.size * particle.scale *
                 emitter.sizeOverLife.Evaluate(InverseLerp(0, particle.life, age)) / 2;
    // Uses the transform as it is now, so these particles move and turn with the object, and their
    // gravity turns with it too.
    if (followsObject) {
        center = GetTransform().ToWorld(center);
        motion = GetTransform().Rotation() * motion;
        half *= GetTransform().Scale().y;
    }

    const bool isOnGround = emitter.facing == Emitter::Facing::Ground;
    const Vec3 right = isOnGround ? Axis::Right : viewpoint.right;
    const Vec3 up = isOnGround ? Axis::Forward : viewpoint.up;
    // Facing its motion, a quad turns its right side to the way it moves as seen in the picture;
    // its own angle and spin are then ignored.
    const float angle = emitter.facing == Emitter::Facing::Motion
                            ? std::atan2(glm::dot(motion, up), glm::dot(motion, right))
                            : glm::radians(particle.angle + particle.spin * age);
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    // Both sides turn by the same angle and stay perpendicular; the stretch lengthens only the
    // first, which is the one along the motion.
    const QuadList::Corners corners = QuadList::CornersAround(
        center, (right * cosine + up * sine) * (half * emitter.stretch), (up * cosine - right * sine) * half);
    return viewpoint.eye && !isOnGround ? QuadList::PulledToward(*viewpoint.eye, corners) : corners;
}

}  // namespace Engine
