#pragma once

#include <vector>

#include "Engine/Effects/ParticleEffect.h"
#include "Engine/Rendering/Drawable.h"
#include "Engine/Rendering/QuadList.h"

namespace Engine {

/// Plays a ParticleEffect at its object, scaled with it. A particle is never stepped: where it is follows
/// from its age, so particles cost next to nothing when they are not drawn.
class ParticleSystem final : public Drawable {
public:
    /// How particles are seen: the ways to the picture's right and top, and what lies between them and it.
    struct Viewpoint {
        Vec3 right;
        Vec3 up;
        float opacity = 1;
        std::optional<Vec3> eye = {};
        Atlas::Kind pages = Atlas::Kind::Effect;  // A canvas draws its particles among its other pictures.
    };

    void Describe(Fields& fields) override;
    void Draw(WorldView& view) const override;
    void Draw(QuadList& quads, const Viewpoint& viewpoint) const;

    /// Starts the effect, or starts it again. Particles that are on their way stay.
    void Play();

    /// While emission is off it makes no new particles, but goes on playing.
    void SetEmission(bool value) { isEmissionOn = value; }

    /// For one that a canvas draws.
    void HideFromCameras() { isSeenByCameras = false; }

private:
    struct Particle {
        const Emitter* emitter;
        double birthTime;
        float life;
        Vec3 position;
        Vec3 velocity;
        float scale;
        float size;
        float angle;
        float spin;
    };

    void OnEnable() override;
    void OnLateFrame() override;

    double Now() const;
    void Emit(const Emitter& emitter, double birthTime);
    void EmitAtRates(double from, double to);
    QuadList::Corners CornersOf(const Particle& particle, float age, const Viewpoint& viewpoint) const;

    Ref<const ParticleEffect> effect;
    Color tint;
    bool playsWhenEnabled = true;
    bool destroysObjectAtEnd = false;
    bool followsObject = false;  // Otherwise a particle stays behind where it was made.
    bool usesRealTime = false;

    bool isPlaying = false;
    bool isEmissionOn = true;
    bool isSeenByCameras = true;
    double startTime = 0;
    double emittedFor = 0;  // Seconds of the effect whose particles exist; negative before the burst.
    std::vector<Particle> particles;
};

}  // namespace Engine
