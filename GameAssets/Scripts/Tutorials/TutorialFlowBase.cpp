/*
 * Runs the steps as a chain in which each finish disposes its step and starts the next. The index
 * is never reset, so a flow object serves one run.
 */
#include "GameAssets/Scripts/Tutorials/TutorialFlowBase.h"

namespace Kelvarn::inline Tutorials {

void TutorialFlowBase::RunTutorial(Callback<> callback) {
    completionCallback = std::move(callback);
    SetCompleted(TutorialType());
    steps = TutorialSteps();
    RunNextStep();
}

void TutorialFlowBase::RunNextStep() {
    if (currentStepIndex >= static_cast<int>(steps.size())) {
        if (completionCallback) completionCallback();
        return;
    }
    // Advanced before Execute, which may finish the step at once and re-enter RunNextStep.
    const auto index = static_cast<std::size_t>(currentStepIndex++);
    steps[index]->Execute({this, [this, index] { OnStepFinished(index); }});
}

void TutorialFlowBase::OnStepFinished(std::size_t index) {
    steps[index]->Dispose();
    RunNextStep();
}

}  // namespace Kelvarn::inline Tutorials
