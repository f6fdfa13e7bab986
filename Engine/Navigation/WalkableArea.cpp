/*
 * Builds a crowd around the object's position on creation and makes it the one that agents join.
 */
#include "Engine/Navigation/WalkableArea.h"

namespace Engine {

const ComponentRegistration<WalkableArea> registration;

void WalkableArea::Describe(Fields& fields) {
    fields("size", size);
    fields("capacity", capacity);
}

void WalkableArea::OnCreate() {
    currentCrowd = {&crowd.emplace(Position(), size, capacity), this};
}

}  // namespace Engine
