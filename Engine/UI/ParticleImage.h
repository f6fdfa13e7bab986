#pragma once

#include "Engine/Effects/ParticleSystem.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

/// Draws a particle system on the canvas instead of in the world. Its effect is written in canvas units.
class ParticleImage final : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Draw(QuadList& quads, float opacity) const override;

private:
    void OnCreate() override { system->HideFromCameras(); }

    Ref<ParticleSystem> system;
};

}  // namespace Engine
