/*
 * Collects log lines as they are written and shows the latest of them in one label. Start creates
 * the lasting object, OnCreate subscribes it to the log, and each new line then rebuilds the whole
 * text.
 */
#include "Platform/Console/DebugConsole.h"

#include "Engine/Resources/Template.h"
#include "Engine/Scene/Scene.h"

namespace Platform {

using namespace Engine;

const ComponentRegistration<DebugConsole> registration;

void DebugConsole::Start() {
    if (Scene::FindAnywhere<DebugConsole>()) return;
    Scene::MakePersistent(Template<DebugConsole>::Load("Platform/DebugConsole").Create()->Object());
}

void DebugConsole::Describe(Fields& fields) {
    fields("text", text);
    fields("lineCount", lineCount);
    fields("warningColor", warningColor);
    fields("errorColor", errorColor);
}

void DebugConsole::OnCreate() {
    Log::Written.Add(this, &DebugConsole::OnLogWritten);
}

void DebugConsole::OnLogWritten(const LogLine& line) {
    // For a plain message this colour goes unused, as its text is stored without a tag.
    const Color color = line.level == LogLevel::Error ? errorColor : warningColor;
    lines.push_back(line.level == LogLevel::Message
                        ? line.text
                        : Format("<color={0}>{1}</color>", color.Spell(), line.text));
    // One line comes in per call, so dropping one is enough to hold the limit: with 12 kept, the
    // 13th pushes out the first.
    if (std::ssize(lines) > lineCount) lines.pop_front();

    std::string all;
    for (const std::string& each : lines) all.append(all.empty() ? "" : "\n").append(each);
    text->SetText(std::move(all));
}

}  // namespace Platform
