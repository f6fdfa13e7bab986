#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Format.h"

namespace Engine {

enum class LogLevel { Message, Warning, Error };

struct LogLine {
    LogLevel level = LogLevel::Message;
    std::string text;
};

/// The game's diagnostics. Lines take Format's patterns; where they end up is the host's business.
namespace Log {

extern constinit Event<const LogLine&> Written;

void Write(LogLevel level, std::string text);

/// A listener for Written that prints to the standard error stream.
void Print(const LogLine& line);

template <class... Args>
void Message(std::string_view pattern, const Args&... arguments) {
    Write(LogLevel::Message, Format(pattern, arguments...));
}

template <class... Args>
void Warning(std::string_view pattern, const Args&... arguments) {
    Write(LogLevel::Warning, Format(pattern, arguments...));
}

template <class... Args>
void Error(std::string_view pattern, const Args&... arguments) {
    Write(LogLevel::Error, Format(pattern, arguments...));
}

}  // namespace Log

}  // namespace Engine
