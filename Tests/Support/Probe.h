#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Tests {

/// A script that notes its hooks as "Name.Create", "Name.Frame" and so on, and does in them what a test
/// wants.
class Probe final : public Engine::Component {
public:
    /// What to do after noting that text.
    static inline std::map<std::string, std::function<void(Probe&)>> reactions;

private:
    void OnCreate() override { Hook("Create"); }
    void OnEnable() override { Hook("Enable"); }
    void OnFirstFrame() override { Hook("FirstFrame"); }
    void OnPhysicsStep() override { Hook("PhysicsStep"); }
    void OnFrame() override { Hook("Frame"); }
    void OnLateFrame() override { Hook("LateFrame"); }
    void OnDisable() override { Hook("Disable"); }
    void OnDestroy() override { Hook("Destroy"); }

    void Hook(const char* name);
};

}  // namespace Tests
