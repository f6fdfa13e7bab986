/*
 * Loads the analytics key from the settings asset and passes it to the analytics service.
 */
#include "QuillotSDK/Modules/Analytics/Scripts/AnalyticsSdkActivator.h"

#include "Engine/Resources/Asset.h"
#include "Platform/Analytics/AnalyticsService.h"

namespace Quillot::Analytics::Helpers {

namespace {

struct AnalyticsSettings final : Engine::Asset {
    void Describe(Engine::Fields& fields) override { fields("apiKey", apiKey); }

    std::string apiKey;
};

}  // namespace

void AnalyticsSdkActivator::Activate() {
    const auto settings = Engine::Asset::Load<AnalyticsSettings>("Configs/Analytics");
    // The settings may be absent, so the key is read only when they were loaded. The update flag
    // comes out false, because IsFirstLaunch returns true.
    Platform::AnalyticsService::Activate(
        {.apiKey = settings ? settings->apiKey : "", .handlesFirstActivationAsUpdate = !IsFirstLaunch()});
}

}  // namespace Quillot::Analytics::Helpers
