#pragma once

#include <optional>

#include "Engine/Navigation/Crowd.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Roster.h"

namespace Engine {

/// While enabled, walks its object over the WalkableArea to a destination, facing the way it goes and
/// keeping apart from other agents. It waits while there is no area, or no room on it.
class NavigationAgent final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Kept while the agent is switched off.
    void SetDestination(Vec3 value);

    /// Units a second.
    float Speed() const { return speed; }
    void SetSpeed(float value);

    /// Zero while it is switched off.
    Vec3 Velocity() const { return crowd ? crowd->VelocityOf(walker) : Vec3(); }

    static void AdvanceAll();

private:
    void OnEnable() override;
    void OnDisable() override;

    void JoinCrowd();
    void LeaveCrowd();
    void FollowWalker();
    Crowd::Gait CurrentGait() const;

    float radius = 0.5f;  // Grows with the object's scale.
    float speed = 1;
    float acceleration = 8;
    float turnRate = 8;  // The share of a turn made in a second, as a factor of the frame time.

    Roster<NavigationAgent> roster;
    std::optional<Vec3> destination;
    Ref<Crowd> crowd;  // None while it is not in one.
    Crowd::WalkerId walker = 0;
    Vec3 lastPosition;
};

}  // namespace Engine
