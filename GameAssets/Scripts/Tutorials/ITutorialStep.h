#pragma once

#include "GameAssets/Scripts/Common/Basics.h"

namespace Kelvarn::inline Tutorials {

/// One step of a tutorial: it waits for something or asks the player for one tap.
class ITutorialStep {
public:
    virtual ~ITutorialStep() = default;

    /// Calls `onFinish` once, when the step is over; that may happen before Execute returns.
    virtual void Execute(Callback<> onFinish) = 0;
    virtual void Dispose() = 0;
};

}  // namespace Kelvarn::inline Tutorials
