#pragma once

namespace Quillot::Analytics::Helpers {

/// Activates the analytics service with the key in Configs/Analytics, before the first scene loads.
class AnalyticsSdkActivator {
public:
    static void Activate();

private:
    /// The game has had analytics from its first version, so no activation is that of an update.
    static bool IsFirstLaunch() { return true; }
};

}  // namespace Quillot::Analytics::Helpers
