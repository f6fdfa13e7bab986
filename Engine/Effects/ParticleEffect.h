#pragma once

#include <vector>

#include "Engine/Core/Curve.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Resources/Asset.h"
#include "Engine/Resources/Color.h"

namespace Engine {

/// One kind of particle in an effect, such as the sparks of an explosion. A pair of numbers is a range from
/// which each particle draws its own value.
struct Emitter {
    enum class Facing { Camera, Ground, Motion };

    void Describe(Fields& fields);

    Ref<const Sprite> sprite;
    Facing facing = Facing::Camera;
    float stretch = 1;  // Of its length, when it faces its motion.

    int burst = 0;   // Particles at the start,
    float rate = 0;  // and each second from then on.
    Vec2 life{1};

    Vec3 offset;  // Where they start,
    Vec3 area;    // give or take these half sizes.
    Vec3 direction = Axis::Up;
    float spread = 180;  // Degrees off the direction, at most.
    Vec2 speed;
    float drag = 0;
    Vec3 gravity;

    Vec2 size{1};
    Curve sizeOverLife{{0, 1}};
    Vec2 angle;
    Vec2 spin;  // Degrees a second.
    Color color;
    Color endTint;  // Multiplies the colour more and more over its life.
    Curve opacityOverLife{{0, 1}, {0.5f, 1}, {1, 0}};
    float glow = 0.5f;  // From 0, which covers what is behind it, to 1, which only adds light.
};

/// What a ParticleSystem plays.
class ParticleEffect final : public Asset {
public:
    void Describe(Fields& fields) override;

    float Duration() const { return duration; }
    bool Loops() const { return loops; }
    const std::vector<Emitter>& Emitters() const { return emitters; }

    /// The longest life that a particle can have.
    float LongestLife() const;

private:
    float duration = 0;  // How long the rates go on, unless it loops.
    bool loops = false;
    std::vector<Emitter> emitters;
};

}  // namespace Engine
