#pragma once

#include <memory>

namespace Kelvarn::inline Tutorials {

enum class ETutorialType { Inventory, UpgradeTurret, FuseItems, PurchaseTalent, OpenChest };

class TutorialStartConditionsBase;
class TutorialFlowBase;

inline namespace TutorialTypeExtansions {

bool IsCompleted(ETutorialType tutorialType);

/// A feature calls it when the player does unaided what the tutorial would teach.
void SetCompleted(ETutorialType tutorialType);

/// They start listening for their triggers at once. None for a value that names no tutorial.
std::unique_ptr<TutorialStartConditionsBase> GetStartConditions(ETutorialType tutorialType);

/// The steps of the tutorial. None for a value that names no tutorial.
std::unique_ptr<TutorialFlowBase> GetImplementation(ETutorialType tutorialType);

}  // namespace TutorialTypeExtansions

}  // namespace Kelvarn::inline Tutorials
