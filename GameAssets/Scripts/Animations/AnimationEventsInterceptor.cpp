/*
 * Keeps one event for each name that was subscribed to, and raises it when the animator reports
 * that name. The entry is made by the first Subscribe and stays after Unsubscribe, even with no
 * callbacks left.
 */
#include "GameAssets/Scripts/Animations/AnimationEventsInterceptor.h"

namespace Kelvarn::inline Animations {

const ComponentRegistration<AnimationEventsInterceptor> registration;

void AnimationEventsInterceptor::Subscribe(const std::string& eventName, Callback<> callback) {
    std::unique_ptr<Event<>>& event = subscribers[eventName];
    if (!event) event = std::make_unique<Event<>>();
    event->Add(std::move(callback));
}

void AnimationEventsInterceptor::Unsubscribe(const std::string& eventName, Lifetime owner) {
    if (const auto found = subscribers.find(eventName); found != subscribers.end())
        found->second->Remove(owner);
}

void AnimationEventsInterceptor::FireEvent(std::string_view eventName) {
    // A name that nobody subscribed to is passed over, so clips may carry events that the game
    // does not use.
    if (const auto found = subscribers.find(eventName); found != subscribers.end()) found->second->Raise();
}

}  // namespace Kelvarn::inline Animations
