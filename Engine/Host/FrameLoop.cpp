#include "Engine/Host/FrameLoop.h"

#include <vector>

#include "Engine/Core/Immortal.h"
#include "Engine/Core/Time.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Physics/PhysicsBody.h"
#include "Engine/Scene/Lifecycle.h"
#include "Engine/Scene/RunningRoutine.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Tweening/Timeline.h"

namespace Engine {

namespace {

struct Mailbox {
    std::vector<Callback<>> posted;
};

}  // namespace

void FrameLoop::Run(double seconds) {
    Time::BeginFrame(seconds);
    {
        const Preferences::Batch committedBeforeDrawing;
        Simulate();
    }
    const Preferences::Batch committedAtTheEnd;
    RunningRoutine::ResumeAllAtEndOfFrame();
}

void FrameLoop::Post(Callback<> callback) {
    Immortal<Mailbox>().posted.push_back(std::move(callback));
}

void FrameLoop::Simulate() {
    for (const Callback<>& callback : std::exchange(Immortal<Mailbox>().posted, {})) callback();

    while (Time::TakePhysicsStep()) {
        Lifecycle::Run(ComponentType::PhysicsStep);
        PhysicsBody::StepAll();
    }
    Lifecycle::Run(ComponentType::Frame);
    RunningRoutine::ResumeAllThatAreDue();
    Timeline::AdvanceAll();
    NavigationAgent::AdvanceAll();
    Lifecycle::Run(ComponentType::LateFrame);
    Lifecycle::RunDestructionPass();
}

}  // namespace Engine
