#pragma once

#include <concepts>
#include <cstddef>

#include "Engine/Core/ScriptError.h"
#include "Engine/Core/Tracked.h"
#include "Engine/Core/TypeName.h"

namespace Engine {

/// A weak handle that tests false once its target is gone. Following it then is a ScriptError, never
/// undefined behaviour. T is a Tracked class, or an interface that one implements.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}

    template <std::derived_from<Tracked> U>
    Ref(U* target) requires std::convertible_to<U*, T*> : target(target), lifetime(target) {}

    template <std::derived_from<Tracked> U>
    Ref(U& target) requires std::convertible_to<U*, T*> : target(&target), lifetime(target) {}

    template <class U>
    Ref(const Ref<U>& other) requires std::convertible_to<U*, T*> : Ref(other.Get(), other) {}

    /// Refers to something that lives exactly as long as `lifetime`.
    Ref(T* target, Lifetime lifetime) : target(target), lifetime(target ? lifetime : Lifetime()) {}

    explicit operator bool() const { return lifetime.IsAlive(); }
    operator Lifetime() const { return lifetime; }

    /// The target, or null. Good until the frame's destruction pass; keep the Ref, not the pointer.
    T* Get() const { return lifetime.IsAlive() ? target : nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!lifetime.IsAlive()) ThrowDeadReference(TypeName<T>, target != nullptr);
        return *target;
    }

    /// The same target as another type, or none when it is not one.
    template <class U>
    Ref<U> As() const {
        return {dynamic_cast<U*>(Get()), lifetime};
    }

    /// Refs whose targets are gone equal none, and so each other.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* target = nullptr;
    Lifetime lifetime;
};

template <class T>
Ref(T*) -> Ref<T>;

template <std::derived_from<Tracked> T>
Ref(T&) -> Ref<T>;

}  // namespace Engine
