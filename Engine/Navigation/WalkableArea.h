#pragma once

#include <optional>

#include "Engine/Navigation/Crowd.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// The ground of a scene's navigation agents: a level rectangle about the object's position, along the
/// world's axes. Agents walk on the area that was created last.
class WalkableArea final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The crowd of that area, or none.
    static Ref<Crowd> CurrentCrowd() { return currentCrowd; }

private:
    void OnCreate() override;

    static inline Ref<Crowd> currentCrowd;

    Vec2 size{10};       // Along x and z.
    int capacity = 512;  // The most agents at a time.
    std::optional<Crowd> crowd;
};

}  // namespace Engine
