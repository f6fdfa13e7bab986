#pragma once

#include "Engine/Animation/Animator.h"
#include "GameAssets/Scripts/Common/Basics.h"

namespace Kelvarn::inline Animations {

/// Passes the events of an animated model's clips, by name, to whoever subscribed to them.
class AnimationEventsInterceptor final : public Component, public IAnimationListener {
public:
    void Subscribe(const std::string& eventName, Callback<> callback);

    /// Removes that owner's callbacks from the event.
    void Unsubscribe(const std::string& eventName, Lifetime owner);

private:
    void OnAnimationEvent(std::string_view name) override { FireEvent(name); }
    void FireEvent(std::string_view eventName);

    std::map<std::string, std::unique_ptr<Event<>>, std::less<>> subscribers;
};

}  // namespace Kelvarn::inline Animations
