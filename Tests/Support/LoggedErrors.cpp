/*
 * Once CollectErrors has hooked into the log, error lines pile up here until TakeErrors hands them
 * over and empties the list.
 */
#include "Tests/Support/LoggedErrors.h"

#include <utility>

#include "Engine/Core/Log.h"

namespace Tests {

namespace {

std::vector<std::string> errors;

}  // namespace

void CollectErrors() {
    Engine::Log::Written.Add(Engine::Forever, [](const Engine::LogLine& line) {
        if (line.level == Engine::LogLevel::Error) errors.push_back(line.text);
    });
}

std::vector<std::string> TakeErrors() {
    return std::exchange(errors, {});
}

}  // namespace Tests
