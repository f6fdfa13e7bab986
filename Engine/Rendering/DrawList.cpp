/*
 * Collects one picture: a view for each camera with a live texture, then the main camera's view,
 * whose picture becomes the first quad of the overlay. The renderer draws views in this order, so
 * the textures are filled before the main view can show them.
 */
#include "Engine/Rendering/DrawList.h"

#include "Engine/Rendering/Atlas.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Display.h"

namespace Engine {

void DrawList::GatherCameras() {
    Atlas::Shared().StartOverIfCrowded();
    overlay.Clear();

    std::size_t used = 0;
    const auto gather = [&](const Camera& camera, const Texture& picture) {
        // Views of the previous picture are used again; the resize below cuts off those left over.
        if (used == views.size()) views.emplace_back();
        views[used++].Gather(camera, picture);
    };
    for (const Camera* camera : Roster<Camera>::Members()) {
        if (camera->TargetTexture()) gather(*camera, *camera->TargetTexture());
    }
    if (const Ref<Camera> main = Camera::Main()) {
        if (!mainPicture || mainPicture->Size() != glm::ivec2(Display::Size()))
            mainPicture.emplace(Display::Size());
        gather(*main, *mainPicture);
        overlay.Add(QuadList::CornersOf({{}, Display::SizeInUnits()}), {&*mainPicture}, Color());
    }
    views.resize(used);
}

}  // namespace Engine
