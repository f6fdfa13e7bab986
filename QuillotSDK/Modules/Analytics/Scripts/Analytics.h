#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Core/Fields.h"

namespace Quillot::Analytics {

/// Builds analytics events, sends them and echoes them to the log.
///
///     Analytics::Key("level_started").Param("level", "5").Send();
class Analytics {
public:
    class AnalyticsEventBuilder {
    public:
        explicit AnalyticsEventBuilder(std::string key) : _key(std::move(key)) {}

        /// A name that is set twice keeps its first position and its last value.
        AnalyticsEventBuilder& Param(std::string paramName, std::string paramValue);
        void Send();

        void Describe(Engine::Fields& fields);

    private:
        std::string _key;
        std::vector<std::pair<std::string, std::string>> _parameters;
    };

    static AnalyticsEventBuilder Key(std::string key) { return AnalyticsEventBuilder(std::move(key)); }
    static void Log(std::string_view key, std::string_view value);
};

}  // namespace Quillot::Analytics
