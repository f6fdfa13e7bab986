#pragma once

#include "GameAssets/Scripts/Common/Singleton.h"

namespace Kelvarn::inline Services::inline Analytics {

/// Turns what happens on the event bus into analytics events.
class AnalyticsDataCollector final : public Singleton<AnalyticsDataCollector> {
public:
    void Initialize();

private:
    static void OnLevelStarted(int stage);
    static void OnLevelCompleted(int stage);
    static void OnLevelFailed(int stage);

    /// These three go by the present mode.
    static bool IsReplay(int stage);
    static void AddAttempt(int stage);
    static int GetAttempt(int stage);
};

}  // namespace Kelvarn::inline Services::inline Analytics
