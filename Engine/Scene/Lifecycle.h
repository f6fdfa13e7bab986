#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace Engine {

/// Calls the hooks of all components, and is the only place that does.
///
/// A hook may switch, move, create or destroy anything. That is safe because memory is freed only at the end
/// of the destruction pass, and because no step here acts on what it knew before the last hook ran: each
/// compares what a component has been told with what is true now, and tells it the difference.
class Lifecycle {
public:
    /// Brings an object and those below it in line with its switch and its parent.
    static void UpdateActive(SceneObject& object);

    /// Calls OnCreate if that is due.
    static void Create(Component& component);

    /// Calls OnEnable or OnDisable if either is due.
    static void UpdateRunning(Component& component);

    /// Calls every OnFirstFrame that is due, then the hook on the running components in the order in which
    /// they were enabled. A component enabled meanwhile waits for the next pass.
    static void Run(ComponentType::RecurringHook hook);

    static void Destroy(SceneObject& object);
    static void Destroy(Component& component);
    static void DestroyAfter(SceneObject& object, float seconds);

    /// Destroys all that is due, including whatever the hooks destroy in turn.
    static void RunDestructionPass();

private:
    using Components = std::vector<Component*>;

    static void Call(Component& component, void (Component::*hook)());
    static void SpreadActive(SceneObject& object, bool isParentActive, Components& affected);
    static void Start(Component& component);
    static void Halt(Component& component);
    static void RunFirstFrames();
    static void CloseGaps(ComponentType::RecurringHook hook);

    static void Condemn(SceneObject& object, Components& condemned);
    static void Condemn(Component& component, Components& condemned);
    static void Free(const std::vector<Ref<SceneObject>>& objects,
                     const std::vector<Ref<Component>>& components);
};

}  // namespace Engine
