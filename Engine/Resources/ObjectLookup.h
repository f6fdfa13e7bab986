#pragma once

#include <string>
#include <string_view>

namespace Engine {

class SceneObject;

/// Finds the object that designer data means by a name, or by names joined with slashes ("Sounds/Caption"),
/// of which each is looked for anywhere below the one before. The match that is fewest levels away wins;
/// two equally near are a mistake.
struct ObjectLookup {
    SceneObject* object = nullptr;
    std::string problem;  // When there is no object.

    static ObjectLookup Below(SceneObject& ancestor, std::string_view path);

    /// Tries `start` and what is below it, then its parent likewise, and so on up to `limit`. The paths "."
    /// and "/" are those two objects themselves.
    static ObjectLookup Around(SceneObject& start, SceneObject& limit, std::string_view path);
};

}  // namespace Engine
