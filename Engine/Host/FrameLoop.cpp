/*
 * Runs a frame in a fixed order: input and posted calls first, then physics, scripts, routines,
 * animation, destruction and layout, and only then the picture. Run takes the frame's length from
 * its caller and leaves what comes before drawing to Simulate.
 */
#include "Engine/Host/FrameLoop.h"

#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Immortal.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Physics/PhysicsBody.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Scene/Lifecycle.h"
#include "Engine/Scene/RunningRoutine.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Tweening/Timeline.h"
#include "Engine/UI/Canvas.h"

namespace Engine {

namespace {

struct Mailbox {
    std::vector<Callback<>> posted;
};

}  // namespace

void FrameLoop::Run(double seconds, FunctionRef<void()> draw) {
    Time::BeginFrame(seconds);
    {
        // The inner scope ends this batch before draw is called; a second one covers the routines
        // that resume at the end of the frame.
        const Preferences::Batch committedBeforeDrawing;
        Simulate();
    }
    draw();
    const Preferences::Batch committedAtTheEnd;
    RunningRoutine::ResumeAllAtEndOfFrame();
}

void FrameLoop::BuildPicture(DrawList& list) {
    list.GatherCameras();
    Canvas::DrawAll(list.overlay);
}

void FrameLoop::Post(Callback<> callback) {
    Immortal<Mailbox>().posted.push_back(std::move(callback));
}

void FrameLoop::Simulate() {
    Input::BeginFrame();
    // The mailbox is emptied before the calls are made, so a callback may post again: that call
    // waits for the next frame.
    for (const Callback<>& callback : std::exchange(Immortal<Mailbox>().posted, {})) callback();

    while (Time::TakePhysicsStep()) {
        Lifecycle::Run(ComponentType::PhysicsStep);
        PhysicsBody::StepAll();
    }
    Lifecycle::Run(ComponentType::Frame);
    RunningRoutine::ResumeAllThatAreDue();
    Timeline::AdvanceAll();
    NavigationAgent::AdvanceAll();
    Animator::AdvanceAll();
    Lifecycle::Run(ComponentType::LateFrame);
    Lifecycle::RunDestructionPass();
    Canvas::UpdateLayout();
}

}  // namespace Engine
