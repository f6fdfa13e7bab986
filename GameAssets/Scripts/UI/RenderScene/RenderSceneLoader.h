#pragma once

#include "Engine/UI/RawImage.h"
#include "GameAssets/Scripts/UI/RenderScene/RenderScene.h"

namespace Kelvarn {

/// Shows a 3D set in a picture of the screen while it is enabled. The set stands at the root of the scene,
/// moved along x so that no other camera sees it and it sees nothing else.
class RenderSceneLoader final : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Kelvarn::RenderScene> RenderScene() const { return renderScene; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<RawImage> rawImage;
    Template<Kelvarn::RenderScene> renderScenePrefab;
    Vec2 resolution{512, 512};  // Pixels.
    float offset = 0;           // World units along x.

    Ref<Kelvarn::RenderScene> renderScene;
    std::unique_ptr<Texture> renderTexture;
};

}  // namespace Kelvarn
