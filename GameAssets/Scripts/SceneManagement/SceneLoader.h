#pragma once

#include <deque>

#include "Engine/Resources/SceneLink.h"
#include "GameAssets/Scripts/Common/Basics.h"

namespace Kelvarn::inline SceneManagement {

struct SceneLoadingOptions {
    Callback<> LoadingScreenShown;  // Before anything is unloaded.
    Callback<> SceneLoaded;         // With the new scene active, before the loading screen hides.
    Callback<> LoadingScreenHidden;
};

/// Swaps the content scene, which is the lobby or a stage, behind the loading screen. The start scene stays.
class SceneLoader {
public:
    /// Returns at once. A load that is asked for while another runs is carried out after that.
    static void LoadScene(SceneLink scene, SceneLoadingOptions parameters = {});

private:
    struct Request {
        SceneLink scene;
        SceneLoadingOptions options;
    };

    static void BeginFirstRequest();
    static Routine SwapScenes(Request request);
    static void FinishFirstRequest();

    static inline std::deque<Request> requests;  // The first is the one that runs.
};

}  // namespace Kelvarn::inline SceneManagement
