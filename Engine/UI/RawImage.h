#pragma once

#include "Engine/UI/Graphic.h"

namespace Engine {

/// A texture that a camera draws into, stretched over the rectangle.
class RawImage final : public Graphic {
public:
    void Draw(QuadList& quads, float opacity) const override;

    void SetTexture(Ref<const Texture> value) { texture = value; }

private:
    Ref<const Texture> texture;
};

}  // namespace Engine
