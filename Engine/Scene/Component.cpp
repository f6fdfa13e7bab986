/*
 * Holds the registry of component classes by name and the parts of Component that need the full
 * SceneObject and Lifecycle. Changes of state go through Lifecycle, while routines are tracked
 * here by handles so that they can be stopped together.
 */
#include "Engine/Scene/Component.h"

#include <stdexcept>
#include <unordered_map>

#include "Engine/Core/Format.h"
#include "Engine/Core/Immortal.h"
#include "Engine/Scene/Lifecycle.h"
#include "Engine/Scene/RunningRoutine.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

namespace {

auto& RegisteredTypes() {
    return Immortal<std::unordered_map<std::string_view, const ComponentType*>>();
}

}  // namespace

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = RegisteredTypes().find(name);
    return found == RegisteredTypes().end() ? nullptr : found->second;
}

void ComponentType::Register(const ComponentType& type) {
    // The map keeps the address and a view of the name, so the type must live as long as the
    // program, as the constant in TypeOf does.
    if (!RegisteredTypes().emplace(type.name, &type).second) {
        throw std::logic_error(Format("Two component classes are registered as {0}", type.name));
    }
}

Transform& Component::GetTransform() const {
    return object->GetTransform();
}

void Component::SetEnabled(bool value) {
    isEnabled = value;
    Lifecycle::UpdateRunning(*this);
}

void Component::RemoveFromObject() {
    Lifecycle::Destroy(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object->IsActive() || isBeingDestroyed) return {};

    RunningRoutine& running = RunningRoutine::Adopt(std::move(routine), componentType->name);
    const RoutineHandle handle(running);
    // Ended routines are cleared out only when the list would have to grow, which saves a pass on
    // each start.
    if (routines.size() == routines.capacity()) {
        std::erase_if(routines, [](const RoutineHandle& started) { return !started.IsRunning(); });
    }
    // Listed before it runs, so a StopRoutines called from its first stretch reaches it too.
    routines.push_back(handle);
    running.Resume();
    return handle;
}

void Component::StopRoutines() {
    // The list is emptied first, so whatever stopping sets off cannot change it during the loop.
    for (const RoutineHandle& routine : std::exchange(routines, {})) routine.Stop();
}

}  // namespace Engine
