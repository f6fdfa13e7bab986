/*
 * Checks the form of the key once on activation, and from then on passes events to the journal or
 * drops them.
 */
#include "Platform/Analytics/AnalyticsService.h"

#include <algorithm>
#include <cctype>

#include "Engine/Core/Log.h"
#include "Platform/Analytics/Journal.h"

namespace Platform {

void AnalyticsService::Activate(const Configuration& configuration) {
    constexpr std::string_view Form = "00000000-0000-0000-0000-000000000000";
    // The comparison includes the length, so a key that is too short or too long fails too. Taking
    // each letter as unsigned keeps isxdigit defined for characters beyond ASCII.
    isActive = std::ranges::equal(configuration.apiKey, Form, [](unsigned char letter, char expected) {
        return expected == '-' ? letter == '-' : std::isxdigit(letter) != 0;
    });
    if (!isActive) Engine::Log::Error("The analytics key must have the form {0}", Form);
}

void AnalyticsService::ReportEvent(std::string_view name, std::string_view parameters) {
    if (isActive) Journal::Append("analytics.jsonl", name, parameters);
}

}  // namespace Platform
