#pragma once

#include <deque>

#include "Engine/Core/Log.h"
#include "Engine/UI/Label.h"

namespace Platform {

/// Shows the end of the log over the game, and lets touches through.
class DebugConsole final : public Engine::Component {
public:
    /// Does nothing when it is running already.
    static void Start();

    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnLogWritten(const Engine::LogLine& line);

    Engine::Ref<Engine::Label> text;
    int lineCount = 12;
    Engine::Color warningColor;
    Engine::Color errorColor;
    std::deque<std::string> lines;
};

}  // namespace Platform
