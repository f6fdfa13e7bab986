/*
 * Keeps an event's listeners in a shared list, which is copied before a change if a snapshot still
 * holds it. Listeners also enter their owners in a process-wide census, so counting needs no list
 * of events.
 */
#include "Engine/Core/Event.h"

#include <algorithm>
#include <unordered_set>

#include "Engine/Core/Immortal.h"

namespace Engine {

namespace {

struct Census {
    std::unordered_set<const Lifetime*> owners;
};

}  // namespace

EventBase::Listener::Listener(Lifetime owner) : owner(owner) {
    Immortal<Census>().owners.insert(&this->owner);
}

EventBase::Listener::~Listener() {
    Immortal<Census>().owners.erase(&owner);
}

std::size_t EventBase::CountAllListeners() {
    return std::ranges::count_if(Immortal<Census>().owners, &Lifetime::IsAlive);
}

void EventBase::Append(std::shared_ptr<Listener> listener) {
    ListenersToChange().push_back(std::move(listener));
}

void EventBase::Remove(Lifetime owner) {
    for (const std::shared_ptr<Listener>& listener : ListenersToChange()) {
        // Clearing the owner reaches a raise in progress because a copied list still shares the
        // same listener objects.
        if (listener->owner == owner) listener->owner = {};
    }
}

EventBase::Listeners& EventBase::ListenersToChange() {
    if (!listeners) {
        listeners = std::make_shared<Listeners>();
    } else if (const bool isBeingRaised = listeners.use_count() > 1; isBeingRaised) {
        listeners = std::make_shared<Listeners>(*listeners);
    }
    // Dead listeners are dropped only here, so removed ones stay listed until the next change.
    std::erase_if(*listeners, [](const auto& listener) { return !listener->owner.IsAlive(); });
    return *listeners;
}

}  // namespace Engine
