/*
 * Gathers the parameters of an event, turns them into JSON and hands them on. Send serializes the
 * builder through Describe, then gives the same text to the analytics service and to the log. The
 * log line therefore appears even when the service drops the event.
 */
#include "QuillotSDK/Modules/Analytics/Scripts/Analytics.h"

#include "Engine/Core/Log.h"
#include "Engine/Resources/JsonWriter.h"
#include "Platform/Analytics/AnalyticsService.h"

namespace Quillot::Analytics {

Analytics::AnalyticsEventBuilder& Analytics::AnalyticsEventBuilder::Param(std::string paramName,
                                                                          std::string paramValue) {
    // A linear search through a vector keeps the order of insertion: setting level, mode and then
    // level again leaves level first, with its new value.
    const auto known = std::ranges::find(_parameters, paramName, &std::pair<std::string, std::string>::first);
    if (known == _parameters.end()) {
        _parameters.emplace_back(std::move(paramName), std::move(paramValue));
    } else {
        known->second = std::move(paramValue);
    }
    return *this;
}

void Analytics::AnalyticsEventBuilder::Send() {
    const std::string json = Engine::ToJson(*this);
    Platform::AnalyticsService::ReportEvent(_key, json);
    Log(_key, json);
}

void Analytics::AnalyticsEventBuilder::Describe(Engine::Fields& fields) {
    // The parameter names serve as the field names, so they become the keys of the JSON object.
    for (auto& [name, value] : _parameters) fields(name, value);
}

void Analytics::Log(std::string_view key, std::string_view value) {
    Engine::Log::Message("<color=green>[Analytics] >> {0} : {1}</color>", key, value);
}

}  // namespace Quillot::Analytics
