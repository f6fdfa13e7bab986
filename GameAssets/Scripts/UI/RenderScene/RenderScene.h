#pragma once

#include "Engine/Rendering/Camera.h"
#include "GameAssets/Scripts/Common/Basics.h"

namespace Kelvarn {

/// A 3D set of its own, such as the hero on a stand, whose camera draws into a picture of the lobby.
class RenderScene final : public Component {
public:
    void Describe(Fields& fields) override { fields("sceneCamera", sceneCamera); }

    void SetRenderTexture(const Texture& renderTexture) { sceneCamera->SetTargetTexture(renderTexture); }

private:
    Ref<Camera> sceneCamera;
};

}  // namespace Kelvarn
