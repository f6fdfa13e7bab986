/*
 * Keeps a child's settings for its parent's layout group, and has the parent lay out again when
 * the child opts in or out.
 */
#include "Engine/UI/LayoutElement.h"

namespace Engine {

const ComponentRegistration<LayoutElement> registration;

void LayoutElement::Describe(Fields& fields) {
    fields("ignoresLayout", ignoresLayout);
    fields("weight", weight);
}

void LayoutElement::SetIgnoresLayout(bool value) {
    ignoresLayout = value;
    if (const Ref<Rect> parent = GetRect().Parent()) parent->InvalidateLayout();
}

}  // namespace Engine
