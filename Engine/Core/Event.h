#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "Engine/Core/Callback.h"

namespace Engine {

/// The part of an event that does not depend on its arguments: who listens, in which order.
class EventBase {
public:
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;

    /// Removes every listener of that owner.
    void Remove(Lifetime owner);

    /// The listeners of all events whose owners still exist.
    static std::size_t CountAllListeners();

protected:
    struct Listener {
        explicit Listener(Lifetime owner);
        virtual ~Listener();

        /// Cleared on removal, which is how a raise in progress learns of it.
        Lifetime owner;
    };
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    constexpr EventBase() = default;
    ~EventBase() = default;

    void Append(std::shared_ptr<Listener> listener);

    /// The present listeners. The list stays as it is, whatever happens to the event meanwhile.
    std::shared_ptr<const Listeners> Snapshot() const { return listeners; }

private:
    Listeners& ListenersToChange();

    std::shared_ptr<Listeners> listeners;
};

/// Calls its listeners at once, in the order in which they were added. A listener goes when its owner does.
/// During a raise a listener may raise again, add listeners (who hear the next raise), remove or destroy
/// any listener (who hears nothing more) and destroy the event itself.
///
///     button->Clicked.Add(this, &Popup::Close);
template <class... Args>
class Event : public EventBase {
public:
    constexpr Event() = default;

    template <class Owner, class Function>
    void Add(Owner&& owner, Function function) {
        Add(Callback<Args...>(std::forward<Owner>(owner), std::move(function)));
    }

    void Add(Callback<Args...> callback) {
        if (callback) Append(std::make_shared<CallbackListener>(std::move(callback)));
    }

    void Raise(Args... args) const {
        const std::shared_ptr<const Listeners> snapshot = Snapshot();
        if (!snapshot) return;
        for (const std::shared_ptr<Listener>& listener : *snapshot) {
            if (listener->owner.IsAlive()) static_cast<const CallbackListener&>(*listener).callback(args...);
        }
    }

private:
    struct CallbackListener final : Listener {
        explicit CallbackListener(Callback<Args...> callback)
            : Listener(callback.GetOwner()), callback(std::move(callback)) {}

        Callback<Args...> callback;
    };
};

}  // namespace Engine
