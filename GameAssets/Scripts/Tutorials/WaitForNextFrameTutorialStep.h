#pragma once

#include "GameAssets/Scripts/Tutorials/ITutorialStep.h"

namespace Kelvarn::inline Tutorials {

/// Lets a page that has just been opened build its cells before the next step looks for them.
class WaitForNextFrameTutorialStep final : public ITutorialStep {
public:
    void Execute(Callback<> onFinish) override;
    void Dispose() override {}
};

}  // namespace Kelvarn::inline Tutorials
