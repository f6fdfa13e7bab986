/*
 * Makes the texture and the set on enabling and drops both on disabling, so each enabling starts
 * anew.
 */
#include "GameAssets/Scripts/UI/RenderScene/RenderSceneLoader.h"

namespace Kelvarn {

const ComponentRegistration<RenderSceneLoader> registration;

void RenderSceneLoader::Describe(Fields& fields) {
    fields("rawImage", rawImage);
    fields("renderScenePrefab", renderScenePrefab);
    fields("resolution", resolution);
    fields("offset", offset);
}

void RenderSceneLoader::OnEnable() {
    renderTexture = std::make_unique<Texture>(glm::ivec2(resolution));
    rawImage->SetTexture(*renderTexture);
    // The offset adds to the prefab's own place: x 5 with offset 100 stands at 105.
    const Vec3 position = renderScenePrefab->Position() + Vec3(offset, 0, 0);
    renderScene = renderScenePrefab.Create({.position = position});
    renderScene->SetRenderTexture(*renderTexture);
}

void RenderSceneLoader::OnDisable() {
    // The picture lets go of the texture before it is freed.
    rawImage->SetTexture(nullptr);
    renderTexture.reset();
    if (renderScene) renderScene->Object().Destroy();
    renderScene = nullptr;
}

}  // namespace Kelvarn
