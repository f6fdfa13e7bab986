/*
 * Draws the texture as one quad stretched over the rectangle, coloured and faded like other
 * graphics.
 */
#include "Engine/UI/RawImage.h"

namespace Engine {

const ComponentRegistration<RawImage> registration;

void RawImage::Draw(QuadList& quads, float opacity) const {
    if (!texture) return;
    quads.Add(QuadList::CornersOf(GetRect().LocalArea(), GetTransform().Matrix()), {texture.Get()},
              GetColor().Faded(opacity));
}

}  // namespace Engine
