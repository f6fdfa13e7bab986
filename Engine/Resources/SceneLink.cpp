/*
 * Reads and writes a scene link as its path, with an empty path standing for null.
 */
#include "Engine/Resources/SceneLink.h"

#include "Engine/Core/Format.h"
#include "Engine/Resources/Resources.h"

namespace Engine {

void DescribeValue(Fields& fields, SceneLink& scene) {
    if (!fields.Nullable(!scene.path.empty())) return scene.path.clear();
    fields.Symbol([&] { return scene.path; },
                  [&](const std::string& path) {
                      // Rejecting before the assignment keeps the earlier path when the new one
                      // names no file.
                      if (!Resources::Exists(path))
                          return fields.Reject(Format("there is no scene \"{0}\"", path));
                      scene.path = path;
                  });
}

}  // namespace Engine
