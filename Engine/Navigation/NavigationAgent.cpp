/*
 * Moves agents by giving each one a walker in the current area's crowd and copying the walker's
 * motion back to the transform. AdvanceAll first lets agents join where needed, then advances the
 * crowd once, then has the transforms follow. Speed and destination stay in the agent, so they
 * outlast any one walker and are handed over again on joining.
 */
#include "Engine/Navigation/NavigationAgent.h"

#include "Engine/Core/Time.h"
#include "Engine/Navigation/WalkableArea.h"

namespace Engine {

namespace {

const ComponentRegistration<NavigationAgent> registration;

/// Slower than this, an agent is being jostled rather than walking, and keeps its heading.
constexpr float SlowestWalk = 0.1f;

}  // namespace

void NavigationAgent::Describe(Fields& fields) {
    fields("radius", radius);
    fields("speed", speed);
    fields("acceleration", acceleration);
    fields("turnRate", turnRate);
}

void NavigationAgent::SetDestination(Vec3 value) {
    destination = value;
    if (crowd) crowd->SetDestination(walker, value);
}

void NavigationAgent::SetSpeed(float value) {
    speed = value;
    if (crowd) crowd->SetGait(walker, CurrentGait());
}

void NavigationAgent::AdvanceAll() {
    const Ref<Crowd> current = WalkableArea::CurrentCrowd();
    if (!current || Time::Delta() <= 0) return;

    for (NavigationAgent* agent : Roster<NavigationAgent>::Members()) {
        // FollowWalker left the object at lastPosition, so a gap above 0.001 means that something
        // else moved it and its walker must start again from there. An agent that found no room
        // has no crowd, so it tries again at each call.
        const bool wasMovedByScript = glm::distance(agent->Position(), agent->lastPosition) > 1e-3f;
        if (agent->crowd != current || wasMovedByScript) agent->JoinCrowd();
    }
    current->Advance(Time::Delta());
    for (NavigationAgent* agent : Roster<NavigationAgent>::Members()) {
        if (agent->crowd) agent->FollowWalker();
    }
}

void NavigationAgent::OnEnable() {
    roster.Join(*this);
}

void NavigationAgent::OnDisable() {
    roster.Leave();
    LeaveCrowd();
}

void NavigationAgent::JoinCrowd() {
    // Gives up the old place first, so that an agent never holds two walkers.
    LeaveCrowd();
    const std::optional<Crowd::WalkerId> added = WalkableArea::CurrentCrowd()->Add(Position(), CurrentGait());
    if (!added) return;

    crowd = WalkableArea::CurrentCrowd();
    walker = *added;
    if (destination) crowd->SetDestination(walker, *destination);
}

void NavigationAgent::LeaveCrowd() {
    if (crowd) crowd->Remove(walker);
    crowd = nullptr;
}

void NavigationAgent::FollowWalker() {
    Transform& transform = GetTransform();
    if (const Vec3 velocity = Velocity(); glm::length(velocity) > SlowestWalk) {
        // At 60 frames a second, the default rate of 8 covers about 0.13 of the remaining turn in
        // each frame.
        transform.SetRotation(Slerp(transform.Rotation(), LookRotation(velocity), turnRate * Time::Delta()));
    }
    lastPosition = crowd->PositionOf(walker);
    transform.SetPosition(lastPosition);
}

Crowd::Gait NavigationAgent::CurrentGait() const {
    return {radius * GetTransform().Scale().x, speed, acceleration};
}

}  // namespace Engine
