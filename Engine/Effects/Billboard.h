#pragma once

#include "Engine/Rendering/Drawable.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Resources/Color.h"

namespace Engine {

/// A sprite in the world: a glow that faces the camera, or a shadow or mark that lies on the ground.
class Billboard final : public Drawable {
public:
    enum class Facing {
        Camera,
        /// In its object's xz plane, under all other effects.
        Ground,
    };

    void Describe(Fields& fields) override;
    void Draw(WorldView& view) const override;

private:
    Ref<const Sprite> sprite;
    Vec2 size{1};
    Color color;
    float glow = 0;  // From 0, which covers what is behind it, to 1, which only adds light.
    Facing facing = Facing::Camera;
};

}  // namespace Engine
