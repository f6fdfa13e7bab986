/*
 * Runs scene loads one at a time from a queue. LoadScene adds a request, BeginFirstRequest shows
 * the loading screen, SwapScenes exchanges the content scene, and FinishFirstRequest removes the
 * request and starts the next. A request stays at the front while it runs, which is how the loader
 * knows it is busy.
 */
#include "GameAssets/Scripts/SceneManagement/SceneLoader.h"

#include "Engine/Resources/Resources.h"
#include "GameAssets/Scripts/Ads/AdsManager.h"
#include "GameAssets/Scripts/CoroutinesHolder.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/UI/Screens/LoadingScreenUI.h"
#include "GameAssets/Scripts/UI/UIController.h"

namespace Kelvarn::inline SceneManagement {

void SceneLoader::LoadScene(SceneLink scene, SceneLoadingOptions parameters) {
    requests.push_back({std::move(scene), std::move(parameters)});
    // A size of 1 means nothing was running. Otherwise FinishFirstRequest starts this one when its
    // turn comes.
    if (requests.size() == 1) BeginFirstRequest();
}

void SceneLoader::BeginFirstRequest() {
    const auto onShown = [request = requests.front()] {
        request.options.LoadingScreenShown();
        Global::CoroutinesHolder()->StartRoutine(SwapScenes(request));
    };
    Global::UIController()->ShowScreen<LoadingScreenUI>({Forever, onShown});
}

// The request is taken by value, so the coroutine keeps its own copy across the waits.
Routine SceneLoader::SwapScenes(Request request) {
    co_await Until([] { return Global::AdsManager().IsInitialized(); });

    // Index 0 is the start scene and index 1 the content. With only one scene loaded there is
    // nothing to unload.
    if (Scene::Loaded().size() > 1) {
        const Ref<Scene> content = Scene::Loaded()[1];
        content->Unload();
        // The reference turns null once the scene is gone; only then is the next one loaded.
        co_await Until([&] { return !content; });
    }
    if (const Ref<Scene> loaded = Resources::LoadScene(request.scene.path)) loaded->MakeActive();

    request.options.SceneLoaded();
    Global::UIController()->HideScreen<LoadingScreenUI>({Forever, &FinishFirstRequest});
}

void SceneLoader::FinishFirstRequest() {
    requests.front().options.LoadingScreenHidden();
    // The next load must find no loading screen, and this one is only gone at the end of the frame.
    Global::CoroutinesHolder()->InvokeOnNextFrame({Forever, [] {
                                                       requests.pop_front();
                                                       if (!requests.empty()) BeginFirstRequest();
                                                   }});
}

}  // namespace Kelvarn::inline SceneManagement
