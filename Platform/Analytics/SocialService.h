#pragma once

#include "Engine/Core/Callback.h"

namespace Platform {

/// Notes in social.jsonl in the data folder each time that the player comes to the game.
class SocialService {
public:
    static bool IsInitialized() { return isInitialized; }

    /// Calls back in a later frame. It fails when there is no data folder.
    static void Initialize(Engine::Callback<> onComplete);

    static void ActivateApp();

private:
    static inline bool isInitialized = false;
};

}  // namespace Platform
