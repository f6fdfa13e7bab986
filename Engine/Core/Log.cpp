#include "Engine/Core/Log.h"

#include <cstdio>

namespace Engine::Log {

constinit Event<const LogLine&> Written;

void Write(LogLevel level, std::string text) {
    // A listener that fails logs that too, which must not call the listener again without end.
    static bool isWriting = false;
    const LogLine line{level, std::move(text)};
    if (isWriting) return Print(line);

    isWriting = true;
    Written.Raise(line);
    isWriting = false;
}

void Print(const LogLine& line) {
    constexpr const char* Prefixes[] = {"", "[warning] ", "[error] "};
    std::fprintf(stderr, "%s%s\n", Prefixes[static_cast<int>(line.level)], line.text.c_str());
}

}  // namespace Engine::Log
