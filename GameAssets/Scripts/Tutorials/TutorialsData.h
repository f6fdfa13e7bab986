/*
 * Keeps the saved list of tutorials that are not to be started again. CompleteTutorial adds a type
 * at most once and saves right after adding it.
 */
#pragma once

#include "GameAssets/Scripts/Saves/SavedRecord.h"
#include "GameAssets/Scripts/Tutorials/ETutorialType.h"

namespace Kelvarn::inline Tutorials {

/// The tutorials that have been begun or made needless, in that order.
class TutorialsData {
public:
    void Describe(Fields& fields) { fields("completedTutorials", completedTutorials); }

    const std::vector<ETutorialType>& CompletedTutorials() const { return completedTutorials; }

    bool IsCompleted(ETutorialType tutorialType) const {
        return std::ranges::count(completedTutorials, tutorialType) > 0;
    }

    void CompleteTutorial(ETutorialType tutorialType) {
        // A repeated call ends here, so it neither adds a duplicate nor saves again.
        if (IsCompleted(tutorialType)) return;
        completedTutorials.push_back(tutorialType);
        SaveProgress();
    }

private:
    std::vector<ETutorialType> completedTutorials;
};

}  // namespace Kelvarn::inline Tutorials
