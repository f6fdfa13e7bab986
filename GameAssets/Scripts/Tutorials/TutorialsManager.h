#pragma once

#include "GameAssets/Scripts/Common/Singleton.h"
#include "GameAssets/Scripts/Tutorials/TutorialFlowBase.h"
#include "GameAssets/Scripts/Tutorials/TutorialStartConditionsBase.h"
#include "GameAssets/Scripts/Tutorials/TutorialsData.h"

namespace Kelvarn::inline Tutorials {

/// Runs the lobby's one-time tutorials: it holds the start conditions of those not yet done, starts one when
/// its conditions report, never two at once, and after each looks for the next whose conditions hold.
class TutorialsManager final : public Singleton<TutorialsManager> {
public:
    void Initialize();

    const TutorialsData& Data() const { return *data; }

private:
    using ConditionsEntry = std::pair<ETutorialType, std::unique_ptr<TutorialStartConditionsBase>>;

    void OnTutorialStartConditionsAreMet(ETutorialType type);
    void RunTutorial();
    void ReleaseTutorialStartConditions(ETutorialType type);
    void OnCurrentTutorialIsCompleted();

    TutorialStartConditionsBase* ConditionsOf(ETutorialType type) const;

    /// Conditions and flows are let go in the middle of their own calls, so they are freed a frame later.
    void Retire(std::unique_ptr<Tracked> finished);
    void FreeRetired() { retired.clear(); }

    TutorialsData* data = nullptr;
    std::vector<ConditionsEntry> tutorialsStartConditions;  // In the order in which they were added.
    std::unique_ptr<TutorialFlowBase> currentTutorial;
    std::vector<std::unique_ptr<Tracked>> retired;
};

}  // namespace Kelvarn::inline Tutorials
