#pragma once

#include "Engine/Core/Polymorphic.h"
#include "GameAssets/Scripts/Common/Basics.h"

namespace Kelvarn::inline EventTrackers {

/// Counts one kind of game event between Start and Stop. Designer data chooses the kind by its class.
class EventTrackerBase : public Tracked {
public:
    virtual void Describe(Fields&) {}

    virtual void Start() = 0;
    virtual void Stop() = 0;

    Event<int /*amount*/> EventFired;

protected:
    virtual void FireEvent(int amount) { EventFired.Raise(amount); }
};

}  // namespace Kelvarn::inline EventTrackers
