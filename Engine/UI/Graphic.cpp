/*
 * Holds what graphics share: their fields, the size they offer their rectangle and their scale on
 * screen.
 */
#include "Engine/UI/Graphic.h"

#include "Engine/Rendering/Display.h"

namespace Engine {

void Graphic::Describe(Fields& fields) {
    fields("color", color);
    fields("takesPointer", takesPointer);
}

void Graphic::OfferSize(Ref<IMeasurable> measurable) {
    if (!GetRect().group) GetRect().content = measurable;
    GetRect().InvalidateSize();
}

float Graphic::PixelsPerUnit() const {
    // The second column's length is the world length of one local upward unit, so scale counts and
    // rotation does not.
    return glm::length(GetTransform().Matrix()[1]) * Display::PixelsPerUnit();
}

}  // namespace Engine
