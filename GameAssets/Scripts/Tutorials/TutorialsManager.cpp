/*
 * Links start conditions to tutorial flows. A report from the conditions creates the flow, which
 * runs after one more check, and its end leads to a search of the remaining conditions. Objects
 * that are done go through Retire, since their own methods may still be on the call stack.
 */
#include "GameAssets/Scripts/Tutorials/TutorialsManager.h"

#include "GameAssets/Scripts/CoroutinesHolder.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"

namespace Kelvarn::inline Tutorials {

namespace {

// The order is also a priority: after a tutorial ends, the first entry here whose conditions hold
// goes next.
constexpr std::array AllTutorials{ETutorialType::Inventory, ETutorialType::UpgradeTurret,
                                  ETutorialType::FuseItems, ETutorialType::PurchaseTalent,
                                  ETutorialType::OpenChest};

}  // namespace

void TutorialsManager::Initialize() {
    data = &Global::SavesManager().TutorialsData();
    for (const ETutorialType type : AllTutorials) {
        if (IsCompleted(type)) continue;
        std::unique_ptr<TutorialStartConditionsBase> conditions = GetStartConditions(type);
        if (!conditions) continue;
        conditions->ConditionsMet.Add(this, &TutorialsManager::OnTutorialStartConditionsAreMet);
        tutorialsStartConditions.emplace_back(type, std::move(conditions));
    }
}

void TutorialsManager::OnTutorialStartConditionsAreMet(ETutorialType type) {
    if (IsCompleted(type)) {
        ReleaseTutorialStartConditions(type);
        return;
    }
    // A report during another tutorial is dropped, not queued; OnCurrentTutorialIsCompleted asks
    // the conditions again.
    if (currentTutorial) return;
    currentTutorial = GetImplementation(type);
    RunTutorial();
}

void TutorialsManager::RunTutorial() {
    if (!currentTutorial) return;
    const ETutorialType type = currentTutorial->TutorialType();
    TutorialStartConditionsBase* conditions = ConditionsOf(type);
    if (!conditions || !conditions->AreConditionsMet()) {
        Retire(std::move(currentTutorial));
        return;
    }
    // Released before the run, so the search at the flow's end can't find this tutorial again.
    ReleaseTutorialStartConditions(type);
    currentTutorial->RunTutorial({this, &TutorialsManager::OnCurrentTutorialIsCompleted});
}

void TutorialsManager::ReleaseTutorialStartConditions(ETutorialType type) {
    const auto entry = std::ranges::find(tutorialsStartConditions, type, &ConditionsEntry::first);
    if (entry == tutorialsStartConditions.end()) return;
    std::unique_ptr<TutorialStartConditionsBase> conditions = std::move(entry->second);
    tutorialsStartConditions.erase(entry);
    conditions->ConditionsMet.Remove(this);
    conditions->Dispose();
    Retire(std::move(conditions));
}

void TutorialsManager::OnCurrentTutorialIsCompleted() {
    // Moving it out also leaves currentTutorial null, without which the next start would be
    // refused.
    Retire(std::move(currentTutorial));
    for (const ConditionsEntry& entry : tutorialsStartConditions) {
        if (entry.second->AreConditionsMet()) {
            OnTutorialStartConditionsAreMet(entry.first);
            // The loop must end here, because starting a tutorial erases its entry from the list
            // being walked.
            return;
        }
    }
}

TutorialStartConditionsBase* TutorialsManager::ConditionsOf(ETutorialType type) const {
    const auto entry = std::ranges::find(tutorialsStartConditions, type, &ConditionsEntry::first);
    return entry == tutorialsStartConditions.end() ? nullptr : entry->second.get();
}

void TutorialsManager::Retire(std::unique_ptr<Tracked> finished) {
    if (!finished) return;
    retired.push_back(std::move(finished));
    // Only the first object schedules the clearing; a second one retired before it runs is freed
    // by the same call.
    if (retired.size() == 1)
        Global::CoroutinesHolder()->InvokeOnNextFrame({this, &TutorialsManager::FreeRetired});
}

}  // namespace Kelvarn::inline Tutorials
