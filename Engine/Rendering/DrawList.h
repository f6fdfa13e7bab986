#pragma once

#include <optional>
#include <vector>

#include "Engine/Rendering/WorldView.h"

namespace Engine {

/// One whole picture as plain data, built without a graphics device.
class DrawList {
public:
    /// Starts a picture with what the cameras see. The canvases are added to `overlay` afterwards.
    void GatherCameras();

    std::vector<WorldView> views;

    /// What goes onto the screen, in canvas units: first the main camera's picture.
    QuadList overlay;

private:
    std::optional<Texture> mainPicture;
};

}  // namespace Engine
