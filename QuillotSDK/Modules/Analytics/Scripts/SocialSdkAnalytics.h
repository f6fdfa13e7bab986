#pragma once

#include "Engine/Scene/Component.h"

namespace Quillot::Analytics::Helpers {

/// Reports an activation to the social service at the start, and whenever the game regains the focus.
class SocialSdkAnalytics final : public Engine::Component {
private:
    void OnFirstFrame() override;
    void ReportActivation();
};

/// Creates the lasting object of SocialSdkAnalytics, before the first scene loads.
class AnalyticsInitializer {
public:
    static void Init();
};

}  // namespace Quillot::Analytics::Helpers
