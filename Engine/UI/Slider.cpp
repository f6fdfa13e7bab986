/*
 * Shows its value through the fill's anchor area: 0.25 gives the fill the parent's left quarter to
 * lie in.
 */
#include "Engine/UI/Slider.h"

namespace Engine {

const ComponentRegistration<Slider> registration;

void Slider::Describe(Fields& fields) {
    fields("fill", fill);
    fields("value", value);
}

void Slider::SetValue(float newValue) {
    value = newValue > 0 ? std::min(newValue, 1.0f) : 0;
    fill->SetAnchorArea({{0, 0}, {value, 1}});
}

}  // namespace Engine
