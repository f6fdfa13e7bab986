#pragma once

#include <string>
#include <string_view>

namespace Platform {

/// Keeps the game's analytics events in analytics.jsonl in the data folder.
class AnalyticsService {
public:
    struct Configuration {
        std::string apiKey;  // Five groups of 8, 4, 4, 4 and 12 hexadecimal digits.
        bool handlesFirstActivationAsUpdate = false;
    };

    /// Until this has succeeded, events are dropped. A malformed key is an error.
    static void Activate(const Configuration& configuration);

    /// `parameters` is the text of a JSON object.
    static void ReportEvent(std::string_view name, std::string_view parameters);

private:
    static inline bool isActive = false;
};

}  // namespace Platform
