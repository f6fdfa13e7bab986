#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/Fields.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Routine.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

class Component;

/// What the engine knows of a component class.
struct ComponentType {
    /// The hooks that are called again and again, and therefore only on classes that override them.
    enum RecurringHook { PhysicsStep, Frame, LateFrame, RecurringHookCount };

    std::string_view name;
    std::unique_ptr<Component> (*create)();
    std::array<bool, RecurringHookCount> overrides;

    /// The class that designer data means by that name, or null.
    static const ComponentType* Find(std::string_view name);
    static void Register(const ComponentType& type);
};

/// A behaviour of a scene object, and the base of every script. The engine calls its hooks;
/// docs/architecture.md gives their order and what they can rely on.
class Component : public Tracked {
public:
    /// Names the fields that designer data sets and that a copy takes over.
    virtual void Describe(Fields&) {}

    /// The object is not known yet in a constructor; begin in OnCreate.
    SceneObject& Object() const { return *object; }
    Transform& GetTransform() const;
    Vec3 Position() const { return GetTransform().Position(); }
    const ComponentType& GetComponentType() const { return *componentType; }

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool value);

    /// Whether it is enabled on an active object: the time from OnEnable to OnDisable.
    bool IsRunning() const { return isRunning; }

    /// Destroys this component alone, in the frame's destruction pass.
    void RemoveFromObject();

    /// Runs the routine at once up to its first wait. It ends when the object is deactivated or the
    /// component destroyed, and on an inactive object it does not begin.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines();

    template <std::derived_from<Component> T>
    static const ComponentType& TypeOf();

protected:
    /// Once, when the object is first active. Every field and reference is set by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}

    /// Once, before the first of the three hooks below.
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}

    virtual void OnDisable() {}

    /// Only on a component that had its OnCreate.
    virtual void OnDestroy() {}

    /// For the engine's widgets: it has been added to an object, or that has a new parent or sibling index.
    /// Unlike the hooks above it also comes outside a scene, possibly before the fields are set.
    virtual void OnPlaceInHierarchyChanged() {}

private:
    friend class Lifecycle;
    friend class SceneObject;

    // An override has another type than the original, or cannot be named from here at all.
    using OwnHook = void (Component::*)();
    template <class T>
    static constexpr std::array<bool, ComponentType::RecurringHookCount> Overrides() {
        constexpr bool InheritsPhysicsStep = requires {
            OwnHook{&T::OnPhysicsStep};
        };
        constexpr bool InheritsFrame = requires {
            OwnHook{&T::OnFrame};
        };
        constexpr bool InheritsLateFrame = requires {
            OwnHook{&T::OnLateFrame};
        };
        return {!InheritsPhysicsStep, !InheritsFrame, !InheritsLateFrame};
    }

    SceneObject* object = nullptr;
    const ComponentType* componentType = nullptr;
    std::vector<RoutineHandle> routines;
    std::array<std::uint32_t, ComponentType::RecurringHookCount> placeInHookList{};
    bool isEnabled = true;
    bool isCreated = false;
    bool isRunning = false;
    bool hadFirstFrame = false;
    bool isBeingDestroyed = false;
};

template <std::derived_from<Component> T>
const ComponentType& Component::TypeOf() {
    static constexpr ComponentType Type{
        TypeName<T>, []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }, Overrides<T>()};
    return Type;
}

/// Lets designer data name a component class. One constant of it stands in the class's source file:
///
///     const ComponentRegistration<Bullet> registration;
template <std::derived_from<Component> T>
struct ComponentRegistration {
    ComponentRegistration() { ComponentType::Register(Component::TypeOf<T>()); }
};

}  // namespace Engine
