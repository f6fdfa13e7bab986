#pragma once

#include <string>

#include "Engine/Core/Fields.h"

namespace Engine {

/// A field that names a scene file, for Resources::LoadScene.
struct SceneLink {
    std::string path;
};

void DescribeValue(Fields& fields, SceneLink& scene);

}  // namespace Engine
