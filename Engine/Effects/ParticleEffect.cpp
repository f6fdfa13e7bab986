/*
 * Names the fields of an effect and its emitters for designer data, and works out how long
 * particles may outlast the emission. ParticleSystem adds that time to the duration to find when
 * an effect that does not loop is over.
 */
#include "Engine/Effects/ParticleEffect.h"

namespace Engine {

void Emitter::Describe(Fields& fields) {
    fields("sprite", sprite);
    fields("facing", facing);
    fields("stretch", stretch);
    fields("burst", burst);
    fields("rate", rate);
    fields("life", life);
    fields("offset", offset);
    fields("area", area);
    fields("direction", direction);
    fields("spread", spread);
    fields("speed", speed);
    fields("drag", drag);
    fields("gravity", gravity);
    fields("size", size);
    fields("sizeOverLife", sizeOverLife);
    fields("angle", angle);
    fields("spin", spin);
    fields("color", color);
    fields("endTint", endTint);
    fields("opacityOverLife", opacityOverLife);
    fields("glow", glow);
}

void ParticleEffect::Describe(Fields& fields) {
    fields("duration", duration);
    fields("loops", loops);
    fields("emitters", emitters);
}

float ParticleEffect::LongestLife() const {
    float longest = 0;
    // Both ends count, as a range may be given in either order: lives of {1, 2} and {3, 0.5} give
    // 3. Without emitters the result is 0.
    for (const Emitter& emitter : emitters) longest = std::max({longest, emitter.life.x, emitter.life.y});
    return longest;
}

}  // namespace Engine
