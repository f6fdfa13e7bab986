#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "Engine/Core/Ref.h"

namespace Engine {

/// A function that takes the given arguments, or none at all because it has no use for them.
template <class Function, class... Args>
concept Handler = std::invocable<Function&, Args...> || std::invocable<Function&>;

/// A function bound to an owner. Calling it does nothing when it is empty or the owner is gone, so it may
/// be kept for any length of time.
///
///     Callback<> onHidden{this, &Popup::Close};
///     Callback<int> onPicked{this, [this](int index) { Select(index); }};
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <Handler<Args...> Function>
    Callback(Lifetime owner, Function function)
        : owner(owner), function(std::make_shared<const Erased>(Adapt(std::move(function)))) {}

    template <class Owner, class Method, class Class>
    Callback(Owner* owner, Method Class::*method) : Callback(owner, std::bind_front(method, owner)) {}

    template <class Owner, class Method, class Class>
    Callback(const Ref<Owner>& owner, Method Class::*method) : Callback(owner.Get(), method) {}

    explicit operator bool() const { return owner.IsAlive(); }
    Lifetime GetOwner() const { return owner; }

    void operator()(Args... args) const {
        if (!owner.IsAlive()) return;
        // The function may overwrite or destroy this callback while it runs.
        const std::shared_ptr<const Erased> running = function;
        RunGuarded("Callback", [&] { (*running)(args...); });
    }

private:
    using Erased = std::function<void(Args...)>;

    template <class Function>
    static Erased Adapt(Function function) {
        if constexpr (std::invocable<Function&, Args...>) {
            return function;
        } else {
            return [function = std::move(function)](Args...) mutable { function(); };
        }
    }

    Lifetime owner;
    std::shared_ptr<const Erased> function;
};

}  // namespace Engine
