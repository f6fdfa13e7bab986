/*
 * Becomes initialized when there is a data folder, and writes activations through the journal.
 */
#include "Platform/Analytics/SocialService.h"

#include "Engine/Host/FrameLoop.h"
#include "Engine/Storage/Preferences.h"
#include "Platform/Analytics/Journal.h"

namespace Platform {

using namespace Engine;

void SocialService::Initialize(Callback<> onComplete) {
    // The flag is set inside the posted call, just before onComplete, so the callback can read the
    // result from IsInitialized.
    FrameLoop::Post({Forever, [onComplete] {
                         isInitialized = !Preferences::DataFolder().empty();
                         onComplete();
                     }});
}

void SocialService::ActivateApp() {
    Journal::Append("social.jsonl", "app_activated");
}

}  // namespace Platform
