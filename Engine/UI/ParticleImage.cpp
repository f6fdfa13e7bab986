/*
 * Has a particle system draw into the canvas's quads, faded by the groups' opacity times its own
 * colour's alpha.
 */
#include "Engine/UI/ParticleImage.h"

namespace Engine {

const ComponentRegistration<ParticleImage> registration;

void ParticleImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("system", system);
}

void ParticleImage::Draw(QuadList& quads, float opacity) const {
    if (system)
        system->Draw(quads, {Axis::Right, Axis::Up, opacity * GetColor().a, {}, Atlas::Kind::Picture});
}

}  // namespace Engine
