/*
 * Works out from switches, parents and destruction marks which hooks components are owed, and
 * calls them. UpdateActive spreads a change down the tree, then lets Create and UpdateRunning
 * settle each affected component, entering it in the hook lists of one shared Agenda or taking it
 * out. Run walks one of those lists per call, after any first frames that are due. Destroy only
 * queues; RunDestructionPass marks what is queued, runs the closing hooks and frees the memory
 * last.
 */
#include "Engine/Scene/Lifecycle.h"

#include <algorithm>

#include "Engine/Core/Immortal.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

namespace {

struct DelayedDestruction {
    Ref<SceneObject> object;
    double dueTime;
};

struct Agenda {
    /// The running components that override each hook. One that stops leaves a null until the next pass.
    std::array<std::vector<Component*>, ComponentType::RecurringHookCount> hookLists;
    std::vector<Ref<Component>> awaitingFirstFrame;
    std::vector<Ref<SceneObject>> objectsToDestroy;
    std::vector<Ref<Component>> componentsToDestroy;
    std::vector<DelayedDestruction> delayedDestructions;
};

Agenda& TheAgenda() {
    return Immortal<Agenda>();
}

}  // namespace

void Lifecycle::Call(Component& component, void (Component::*hook)()) {
    RunGuarded(component.componentType->name, [&] { (component.*hook)(); });
}

// An object without a parent counts as inactive, so nothing runs before it is attached. Every
// OnCreate in the branch comes before the first OnEnable, so an OnEnable finds the other
// components of the branch created.
void Lifecycle::UpdateActive(SceneObject& object) {
    Components affected;
    SpreadActive(object, object.parent && object.parent->isActive, affected);
    for (Component* component : affected) Create(*component);
    for (Component* component : affected) UpdateRunning(*component);
}

// Stops where nothing changes, since the objects below depend only on this result. If a parent is
// switched on while a child's own switch is off, the child stays inactive and its whole branch is
// skipped.
void Lifecycle::SpreadActive(SceneObject& object, bool isParentActive, Components& affected) {
    const bool isActive = isParentActive && object.isActiveSelf && !object.isBeingDestroyed;
    if (isActive == object.isActive) return;

    object.isActive = isActive;
    for (const std::unique_ptr<Component>& component : object.components) {
        if (!isActive) component->StopRoutines();
        affected.push_back(component.get());
    }
    for (const std::unique_ptr<SceneObject>& child : object.children)
        SpreadActive(*child, isActive, affected);
}

void Lifecycle::Create(Component& component) {
    if (component.isCreated || component.isBeingDestroyed || !component.object->isActive) return;
    // Set before the call, so that a hook that leads back here does not get a second OnCreate.
    component.isCreated = true;
    Call(component, &Component::OnCreate);
}

void Lifecycle::UpdateRunning(Component& component) {
    const bool shouldRun = component.isCreated && component.isEnabled && !component.isBeingDestroyed &&
                           component.object->isActive;
    if (shouldRun == component.isRunning) return;

    if (shouldRun) {
        Start(component);
    } else {
        Halt(component);
    }
}

void Lifecycle::Start(Component& component) {
    Agenda& agenda = TheAgenda();
    for (int hook = 0; hook < ComponentType::RecurringHookCount; ++hook) {
        if (!component.componentType->overrides[hook]) continue;
        component.placeInHookList[hook] = static_cast<std::uint32_t>(agenda.hookLists[hook].size());
        agenda.hookLists[hook].push_back(&component);
    }
    if (!component.hadFirstFrame) agenda.awaitingFirstFrame.emplace_back(component);
    // Set before OnEnable: if that hook disables its own component, UpdateRunning sees a running
    // one and halts it.
    component.isRunning = true;
    Call(component, &Component::OnEnable);
}

// Leaves nulls instead of erasing, because Run may be walking the same list and the other
// components' places must stay valid.
void Lifecycle::Halt(Component& component) {
    for (int hook = 0; hook < ComponentType::RecurringHookCount; ++hook) {
        if (!component.componentType->overrides[hook]) continue;
        TheAgenda().hookLists[hook][component.placeInHookList[hook]] = nullptr;
    }
    component.isRunning = false;
    Call(component, &Component::OnDisable);
}

void Lifecycle::Run(ComponentType::RecurringHook hook) {
    constexpr std::array Hooks{&Component::OnPhysicsStep, &Component::OnFrame, &Component::OnLateFrame};

    // First frames come before the gaps are closed, as they may halt components and leave new
    // nulls.
    RunFirstFrames();
    CloseGaps(hook);
    const Components& list = TheAgenda().hookLists[hook];
    // The count is taken once, so components that a hook appends wait for the next pass. Access is
    // by index because appending may move the list's storage.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        if (list[i]) Call(*list[i], Hooks[hook]);
    }
}

void Lifecycle::RunFirstFrames() {
    std::vector<Ref<Component>>& awaiting = TheAgenda().awaitingFirstFrame;
    // The size is read anew each time, so a component enabled by another's OnFirstFrame still gets
    // its own in this pass. One that was disabled meanwhile is dropped here and queued again by
    // Start, as its hadFirstFrame is still false.
    for (std::size_t i = 0; i < awaiting.size(); ++i) {
        Component* const component = awaiting[i].Get();
        if (!component || !component->isRunning || component->hadFirstFrame) continue;
        component->hadFirstFrame = true;
        Call(*component, &Component::OnFirstFrame);
    }
    awaiting.clear();
}

// Keeps the order and renumbers: of A, null, B the list keeps A, B, and B's place goes from 2 to
// 1. Halt would otherwise clear the wrong entry.
void Lifecycle::CloseGaps(ComponentType::RecurringHook hook) {
    Components& list = TheAgenda().hookLists[hook];
    if (std::erase(list, nullptr) == 0) return;
    for (std::uint32_t place = 0; place < list.size(); ++place) list[place]->placeInHookList[hook] = place;
}

void Lifecycle::Destroy(SceneObject& object) {
    TheAgenda().objectsToDestroy.emplace_back(object);
}

void Lifecycle::Destroy(Component& component) {
    TheAgenda().componentsToDestroy.emplace_back(component);
}

void Lifecycle::DestroyAfter(SceneObject& object, float seconds) {
    TheAgenda().delayedDestructions.push_back({object, Time::Now() + seconds});
}

void Lifecycle::RunDestructionPass() {
    Agenda& agenda = TheAgenda();
    for (DelayedDestruction& delayed : agenda.delayedDestructions) {
        if (Time::Now() + Time::Tolerance < delayed.dueTime) continue;
        // Emptying the Ref marks the entry for the erasure below, which also drops entries whose
        // object has gone before its time.
        agenda.objectsToDestroy.push_back(std::exchange(delayed.object, nullptr));
    }
    std::erase_if(agenda.delayedDestructions,
                  [](const DelayedDestruction& delayed) { return !delayed.object; });

    // Hooks may queue further destructions, so each round takes both queues over whole and works
    // on its own copies until no new ones turn up.
    while (!agenda.objectsToDestroy.empty() || !agenda.componentsToDestroy.empty()) {
        const std::vector<Ref<SceneObject>> objects = std::exchange(agenda.objectsToDestroy, {});
        const std::vector<Ref<Component>> components = std::exchange(agenda.componentsToDestroy, {});

        Components condemned;
        for (const Ref<Component>& component : components) {
            if (component) Condemn(*component, condemned);
        }
        for (const Ref<SceneObject>& object : objects) {
            if (object) Condemn(*object, condemned);
        }
        // All condemned components are disabled before the first OnDestroy, and none is freed
        // until the last has run, so these hooks can still reach each other's components.
        for (Component* component : condemned) UpdateRunning(*component);
        for (Component* component : condemned) {
            if (component->isCreated) Call(*component, &Component::OnDestroy);
        }
        Free(objects, components);
    }
}

// The mark makes an object that was queued twice, or along with its parent, count once. Clearing
// isActive here bypasses SpreadActive; the pass itself calls UpdateRunning on the collected
// components.
void Lifecycle::Condemn(SceneObject& object, Components& condemned) {
    if (object.isBeingDestroyed) return;
    object.isBeingDestroyed = true;
    object.isActive = false;
    for (const std::unique_ptr<Component>& component : object.components) Condemn(*component, condemned);
    for (const std::unique_ptr<SceneObject>& child : object.children) Condemn(*child, condemned);
}

void Lifecycle::Condemn(Component& component, Components& condemned) {
    if (component.isBeingDestroyed) return;
    component.isBeingDestroyed = true;
    component.StopRoutines();
    condemned.push_back(&component);
}

void Lifecycle::Free(const std::vector<Ref<SceneObject>>& objects,
                     const std::vector<Ref<Component>>& components) {
    // Erasing all the condemned of a list at once keeps clearing a large grid linear.
    const auto isCondemned = [](const auto& owned) { return owned->isBeingDestroyed; };
    // The first Ref into a list removes all the condemned there, so later Refs to its neighbours
    // test false and are skipped. That is why each is tested again right before use.
    for (const Ref<Component>& component : components) {
        if (component) std::erase_if(component->object->components, isCondemned);
    }
    for (const Ref<SceneObject>& object : objects) {
        if (object && object->parent) std::erase_if(object->parent->children, isCondemned);
    }
}

}  // namespace Engine
