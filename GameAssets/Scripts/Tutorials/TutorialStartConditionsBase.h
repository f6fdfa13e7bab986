#pragma once

#include "GameAssets/Scripts/Common/Basics.h"
#include "GameAssets/Scripts/Tutorials/ETutorialType.h"

namespace Kelvarn::inline Tutorials {

/// Decides when a tutorial may begin: it listens to the game from its construction until Dispose and
/// reports each time that its conditions hold.
class TutorialStartConditionsBase : public Tracked {
public:
    explicit TutorialStartConditionsBase(ETutorialType tutorialType) : tutorialType(tutorialType) {}

    Event<ETutorialType> ConditionsMet;

    /// Stops listening.
    virtual void Dispose() = 0;
    virtual bool AreConditionsMet() = 0;

protected:
    void CheckConditions() {
        if (AreConditionsMet()) ConditionsMet.Raise(tutorialType);
    }

private:
    const ETutorialType tutorialType;
};

}  // namespace Kelvarn::inline Tutorials
