#pragma once

#include "GameAssets/Scripts/Tutorials/ETutorialType.h"
#include "GameAssets/Scripts/Tutorials/ITutorialStep.h"

namespace Kelvarn::inline Tutorials {

/// A tutorial's fixed list of steps, run one after the other.
class TutorialFlowBase : public Tracked {
public:
    virtual ETutorialType TutorialType() const = 0;

    /// New step objects on every read.
    virtual std::vector<std::unique_ptr<ITutorialStep>> TutorialSteps() const = 0;

    /// Marks the tutorial completed first, so that it is never shown again, even if the game closes in its
    /// middle.
    void RunTutorial(Callback<> completionCallback);

private:
    void RunNextStep();
    void OnStepFinished(std::size_t index);

    Callback<> completionCallback;
    int currentStepIndex = 0;
    std::vector<std::unique_ptr<ITutorialStep>> steps;
};

}  // namespace Kelvarn::inline Tutorials
