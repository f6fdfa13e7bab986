#pragma once

#include <memory>
#include <type_traits>

#include "Engine/Scene/SceneObject.h"

namespace Engine {

/// Copies an object with its children and components, outside every scene. Components take over their
/// described fields and nothing else. A reference to something within the original points to its
/// counterpart in the copy; any other points where it did.
std::unique_ptr<SceneObject> Duplicate(const SceneObject& original);

/// Spawns a copy of an object, or of the object that holds a component, and returns the original's
/// counterpart in it.
template <class T>
Ref<T> Copy(const T& original, const Placement& placement = {}) {
    if constexpr (std::is_same_v<T, SceneObject>) {
        return SceneObject::Spawn(Duplicate(original), placement);
    } else {
        return Copy(original.Object(), placement)->template Find<T>();
    }
}

}  // namespace Engine
